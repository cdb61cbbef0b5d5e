#pragma once

#include "model/GameUser.h"
#include "pb/client.pb.h"
#include "tests/net/LoopbackPeer.h"

#include <gmock/gmock.h>

/// A fresh model over a handful of table rows, with a peer that takes the model's own requests.
///
/// Pet kinds: 1 evolves into 2 for two of item 1 and a soul of its own, and has a bond with 3; 3 takes quality steps
/// for item 2 and breakthroughs for its own souls. Player levels need 10, 20 and 30; level 4 is the last.
class ModelTest : public testing::Test {
protected:
    static constexpr int kOwnId = 100;

    void SetUp() override;
    void TearDown() override;

    static GameUser& user() { return *GameUser::getInstance(); }

    /// An envelope from its text form, which may leave required fields out.
    static clientpackage::clientall envelope(const std::string& text);
    static void receive(const std::string& text);
    /// Logs in and enters the game at level 1 with these further snapshot sections.
    static void enterGame(const std::string& sections = {});
    /// The text of a pet's inner id and detail.
    static std::string petText(int innerId, int kind, const std::string& more = {});

    /// The far end of the model's connection, which it opens first if need be.
    LoopbackPeer& serverEnd();
    /// The next request that the model has sent, and the way to answer it.
    clientpackage::clientall nextRequest();
    void answer(const std::string& text);

    static std::vector<int> innerIds(const std::vector<PetPtr>& pets);
    static std::vector<int> ids(const std::vector<PlayerPtr>& players);

private:
    LoopbackPeer peer_;
    bool accepted_ = false;
    std::string lastSequence_;
};
