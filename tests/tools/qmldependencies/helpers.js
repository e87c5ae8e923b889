.pragma library

// A library's functions: a bare read in one is found here too.
function scale(value, factor) {
    return value * factor
}

function stale(model) {
    model.version // finding
    return model.rows()
}
