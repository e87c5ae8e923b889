#pragma once

#include "quizzes/voting.h"

#include <memory>

namespace zorv::squad {
class FormationDao;
class SquadBuilder;
} // namespace zorv::squad

namespace zorv::quizzes {

// The code a squad's unsent picks are saved under.
QString predictorSquadCode(std::int64_t squadId);

// The pitch of a predictor squad in its fixed formation: the player's vote once sent (in the
// squad kind's look, with the answer's cards marked as hits), else the picks saved so far. The
// saving is attached last, so building writes nothing; every later change is saved. Null for a
// squad without an id or with a formation we do not have.
std::shared_ptr<squad::SquadBuilder> makePredictorSquadBuilder(const PredictorSquad& squad,
                                                               const cards::CardDao& cards,
                                                               const squad::FormationDao& formations);

} // namespace zorv::quizzes
