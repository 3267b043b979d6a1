// The fight cloud's clip and the fighters' jump fit the battle's turn: everyone is inside the
// cloud when the two sides strike, back on their slots before the cloud says "idle", and the
// cloud is over before the next turn wants it again.
#include "battle/FightCloud.h"
#include "battle/FightSim.h"
#include "config/ConfigManager.h"
#include "host/anim/SkeletonActor.h"
#include "host/ui/Image.h"
#include "host/ui/Node.h"
#include "host/ui/Text.h"
#include "TemplateWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

namespace mg {
namespace {

float EventTime(const host::SkeletonAnimation& anim, const std::string& name) {
    for (const auto& mark : anim.events) {
        if (mark.name == name) return mark.time;
    }
    ADD_FAILURE() << anim.name << " has no event " << name;
    return 0.0f;
}

class FightArtTimingTest : public ::testing::Test, protected test::TemplateWorld {
protected:
    void SetUp() override {
        std::filesystem::copy(MG_DEFAULT_ASSETS, files.Root(), std::filesystem::copy_options::recursive);
        configs.InitTables();
    }
    const host::SkeletonAnimation& Animation(const std::string& address, const std::string& name) {
        nodes.push_back(address.rfind("Cat/", 0) == 0 ? addresses.GetCat(address.substr(4))
                                                      : addresses.GetParticles(address.substr(10)));
        EXPECT_NE(nodes.back(), nullptr) << address;
        const host::SkeletonActor* actor = nodes.back()->GetComponent<host::SkeletonActor>();
        const host::SkeletonAnimation* anim = actor ? actor->data->Find(name) : nullptr;
        if (!anim) throw std::runtime_error(address + " has no animation " + name);
        return *anim;
    }
    cfg::ConfigManager configs{assets};
    std::vector<std::unique_ptr<host::Node>> nodes;
};

TEST_F(FightArtTimingTest, TheCloudAndTheJumpsFitOneTurn) {
    const auto& cloud = Animation("Particles/Fumes", "idle");
    const float jump = EventTime(cloud, "jump");
    const float back = EventTime(cloud, "return");
    const float idle = EventTime(cloud, "idle");
    // Seconds into the cloud at which each side strikes.
    const double playerHit = FightSim::kPlayerHitTime - FightSim::kFumesTime;
    const double enemyHit = FightSim::kEnemyHitTime - FightSim::kFumesTime;
    const float lastStagger = 4 * FightCloud::kStagger;  // five actors a side
    EXPECT_LE(idle, FightSim::kEnemyHitTime) << "the cloud would still run when the next turn starts it";
    EXPECT_GE(back, enemyHit) << "the fighters would leave the cloud before the enemy strikes";
    for (const auto* soldier : configs.Configs().TbSoldierConfig().DataList()) {
        SCOPED_TRACE(soldier->Spine);
        const auto& leap = Animation("Cat/" + soldier->Spine, "jump");
        const auto& land = Animation("Cat/" + soldier->Spine, "return");
        const float arrive = jump + lastStagger + EventTime(leap, "go") + FightCloud::kMoveTime;
        EXPECT_LE(arrive, playerHit) << "the last fighter would reach the cloud after the player strikes";
        EXPECT_LE(back + lastStagger + std::max(land.duration, FightCloud::kMoveTime), idle) << "the last fighter would still be landing at \"idle\"";
    }
}

// The hit spark and the cloud are invisible until they play, and leave nothing behind: each
// ends fully transparent, as the actor holds its last frame once a run is over.
TEST_F(FightArtTimingTest, TheEffectsShowOnlyWhilePlaying) {
    for (const char* address : {"Particles/Hit", "Particles/Fumes"}) {
        SCOPED_TRACE(address);
        std::unique_ptr<host::Node> effect = addresses.GetParticles(std::string(address).substr(10));
        ASSERT_NE(effect, nullptr);
        auto* image = effect->GetComponent<host::Image>();
        auto* actor = effect->GetComponent<host::SkeletonActor>();
        ASSERT_TRUE(image && actor);
        EXPECT_EQ(image->color.a, 0.0f) << "seen before it plays";
        actor->SetAnimation("idle", false);
        EXPECT_EQ(image->color.a, 1.0f) << "not seen when it starts";
        actor->Advance(actor->data->Find("idle")->duration + 1.0f);
        EXPECT_EQ(image->color.a, 0.0f) << "left on screen after its end";
    }
}

TEST_F(FightArtTimingTest, TheDamageNumberHasItsTextAndAShadow) {
    std::unique_ptr<host::Node> number = templates.Instantiate("UI/DamageNum");
    ASSERT_NE(number, nullptr);
    for (const char* part : {"Text", "Shadow"}) {
        host::Node* node = number->Find(part);
        ASSERT_NE(node, nullptr) << part;
        EXPECT_NE(node->GetComponent<host::Text>(), nullptr) << part;
    }
    // The shadow is drawn first, under the number.
    EXPECT_EQ(number->Child(0)->Name(), "Shadow");
}

}  // namespace
}  // namespace mg
