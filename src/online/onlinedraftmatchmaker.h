#pragma once

#include "draft/draftevents.h"
#include "online/onlinecontext.h"

namespace zorv::online {

// The online draft's search for a random opponent, on the draft's collections and functions.
class OnlineDraftMatchmaker : public draft::DraftMatchmaker {
public:
    explicit OnlineDraftMatchmaker(const OnlineContext& context)
        : m_context(context) {}
    void searchDraftMatch(std::shared_ptr<squad::SquadBuilder> mySquad, const QString& displayName,
                          Callbacks callbacks) override;
    void cancel() override;
    const OnlineContext& context() const { return m_context; }

private:
    const OnlineContext& m_context;
    std::unique_ptr<FirebaseDraftFriendlySimulationDao> m_engine;
};

} // namespace zorv::online
