#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <nlohmann/json_fwd.hpp>

#include <optional>

namespace zorv::cards {

// A downloaded design: the look of one card kind, carried by a content package.
struct AdditionalCardType {
    std::optional<QString> code; // the kind's raw value
    std::optional<QString> name;
    std::optional<QString> nameColor;
    std::optional<QString> overallAndPositionColor;
    std::optional<QString> propertiesColor;
    std::optional<QString> sbPositionColor;
    std::optional<QByteArray> bigCard;
    std::optional<QByteArray> miniCard;
    std::optional<QString> bannerColor;
    std::optional<QString> textColorBanner;
    std::optional<bool> dynamic;
    std::optional<QStringList> konfettiColors;

    // The confetti colours joined by "," without blanks; "" when absent or empty.
    QString konfettiColorsString() const;
    // Absent for an absent text. An empty text is an empty list (so an empty list survives a
    // store and load); otherwise the pieces between the commas.
    static std::optional<QStringList> parseKonfettiColors(const std::optional<QString>& text);

    bool operator==(const AdditionalCardType&) const = default;
};

// JSON under keys named like the fields; absent fields are left out, images are base64 texts.
void to_json(nlohmann::json& j, const AdditionalCardType& design);
void from_json(const nlohmann::json& j, AdditionalCardType& design);

// The card-type object of a content package (read key by key by the import).
struct UpgradeRequestCardType {
    std::optional<QString> code, name, nameColor, overallAndPositionColor, propertiesColor, sbPositionColor,
        bigCardFileName, miniCardFileName, bannerColor, stepColor, textColorBanner, bannerText, spark, grain,
        glow;
};
void from_json(const nlohmann::json& j, UpgradeRequestCardType& object);

} // namespace zorv::cards
