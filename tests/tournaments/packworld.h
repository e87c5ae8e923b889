#pragma once

#include "../fixtures/club/clubworld.h"
#include "packs/packdao.h"
#include "rewards/rewarditem.h"
#include "testsupport.h"

namespace zorv::tournaments::testing {

// A club in a fresh documents folder and the reward services over it, so prize claims made with
// `services` store real packs.
struct PackWorld {
    PackWorld()
        : world({}) {
        packDao.initWithList(packs::PackDao::createPacks());
        services.myPacksDao = world.myPacks.get();
        services.packDao = &packDao;
        services.cardService = world.service.get();
        services.cardDao = world.cardDao.get();
        services.wallet = &world.wallet;
    }

    // Stored packs with that code, or all of them for an empty code.
    std::int64_t storedPacks(const QString& code = {}) const {
        std::int64_t n = 0;
        for (const auto& group : world.myPacks->getAllPacks())
            if (code.isEmpty() || group->packCode == code) n += group->count;
        return n;
    }

    zorv::test::TempHome home;
    zorv::test::ClubWorld world;
    packs::PackDao packDao;
    rewards::RewardServices services;
};

} // namespace zorv::tournaments::testing
