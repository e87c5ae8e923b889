#pragma once

#include <QQuickItem>
#include <QStringList>

namespace zorv::test {

// The texts of every visible item at or below `root`, in the visual tree's order.
inline QStringList shownTexts(QQuickItem* root) {
    QStringList out;
    if (!root || !root->isVisible()) return out;
    const QVariant text = root->property("text");
    if (text.isValid() && !text.toString().isEmpty()) out << text.toString();
    for (auto* child : root->childItems())
        out << shownTexts(child);
    return out;
}

} // namespace zorv::test
