#pragma once

#include <QString>

#include <array>

namespace zorv::art {

// Where the eleven starters of each formation of the shipped catalogue stand on a pitch drawing,
// keyed by the formation's code ("4-3-3 (2)"): x from the left touchline and y from the attacking
// end, in percent; slot 10 is the keeper. The squad's pitch places its cards by it and the art
// paints each formation's picture from it, so a picture shows the shape the pitch takes.
struct FormationPlaces {
    const char* name;
    std::array<std::array<double, 2>, 11> places;
};

const std::array<FormationPlaces, 28>& formationPlaces();

// The picture name of a formation's drawing: "4-3-3 (2)" -> "formation_4_3_3_2".
QString formationPictureName(const QString& formationName);

// The row whose picture is `pictureName` ("formation_4_3_3_2"), or null.
const FormationPlaces* formationPlacesOfPicture(const QString& pictureName);

} // namespace zorv::art
