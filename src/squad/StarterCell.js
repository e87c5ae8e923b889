.pragma library

// The layout of one starter's cell on the pitch, read both by the cells themselves and by the
// pitch when it works out whether any two of them would draw over each other.

// The cell's share of the pitch's width and height, at full size.
const widthShare = 0.235
const heightShare = 0.176
// A card's width to its height.
const cardAspect = 100 / 109

// The card, bottom-aligned and centred in a cell of `w` by `h`.
function cardWidth(w, h) {
    return Math.min(w, h * cardAspect)
}

// The position label under the card: its centre and size as shares of the cell.
const labelCentreX = 0.5
const labelCentreY = 1.03
const labelWidthShare = 0.45
const labelHeightShare = 0.23
