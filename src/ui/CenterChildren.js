.pragma library

// Keeps every child of `box` horizontally centred in it (frames take content of any width).
function apply(box) {
    for (let i = 0; i < box.children.length; ++i) {
        const child = box.children[i]
        if (child.objectName === "frameBackground") continue
        child.x = Qt.binding(function () { return Math.max(0, (box.width - child.width) / 2) })
    }
}
