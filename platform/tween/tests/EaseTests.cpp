#include <gtest/gtest.h>

#include "tween/Ease.h"

namespace {

using tween::Ease;

struct EaseCase {
    Ease ease;
    float atHalf;
};

class EaseTable : public ::testing::TestWithParam<EaseCase> {};

// Every ease starts at 0 and ends at 1; the middle pins its shape.
TEST_P(EaseTable, StartMiddleEnd) {
    const EaseCase& c = GetParam();
    EXPECT_NEAR(tween::Evaluate(c.ease, 0.0f), 0.0f, 1e-6f) << tween::EaseName(c.ease);
    EXPECT_NEAR(tween::Evaluate(c.ease, 0.5f), c.atHalf, 1e-5f) << tween::EaseName(c.ease);
    EXPECT_NEAR(tween::Evaluate(c.ease, 1.0f), 1.0f, 1e-6f) << tween::EaseName(c.ease);
}

INSTANTIATE_TEST_SUITE_P(
    AllEases, EaseTable,
    ::testing::Values(EaseCase{Ease::Linear, 0.5f}, EaseCase{Ease::InSine, 0.2928932f},
                      EaseCase{Ease::OutSine, 0.7071068f}, EaseCase{Ease::InOutSine, 0.5f},
                      EaseCase{Ease::InQuad, 0.25f}, EaseCase{Ease::OutQuad, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.5f}, EaseCase{Ease::InCubic, 0.125f},
                      EaseCase{Ease::OutCubic, 0.875f}, EaseCase{Ease::InOutCubic, 0.5f},
                      EaseCase{Ease::InQuart, 0.0625f}, EaseCase{Ease::OutQuart, 0.9375f},
                      EaseCase{Ease::InOutQuart, 0.5f}, EaseCase{Ease::InExpo, 0.03125f},
                      EaseCase{Ease::OutExpo, 0.96875f}, EaseCase{Ease::InOutExpo, 0.5f},
                      EaseCase{Ease::InBack, -0.0876975f}, EaseCase{Ease::OutBack, 1.0876975f},
                      EaseCase{Ease::InOutBack, 0.5f}, EaseCase{Ease::Flash, 0.5f},
                      EaseCase{Ease::InFlash, 0.75f}, EaseCase{Ease::OutFlash, 0.25f},
                      EaseCase{Ease::InOutFlash, 0.5f},
                      // Unset is the library default, OutQuad.
                      EaseCase{Ease::Unset, 0.75f}),
    [](const ::testing::TestParamInfo<EaseCase>& info) { return std::string(tween::EaseName(info.param.ease)); });

TEST(Ease, QuarterPointsOfAsymmetricShapes) {
    EXPECT_NEAR(tween::Evaluate(Ease::InOutQuad, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(tween::Evaluate(Ease::InOutQuad, 0.75f), 0.875f, 1e-6f);
    EXPECT_NEAR(tween::Evaluate(Ease::InOutCubic, 0.25f), 0.0625f, 1e-6f);
    EXPECT_NEAR(tween::Evaluate(Ease::InOutExpo, 0.25f), 0.015625f, 1e-6f);
    // Three swings: up to 1 at a third, down to 0 at two thirds, up again.
    EXPECT_NEAR(tween::Evaluate(Ease::Flash, 1.0f / 3.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(tween::Evaluate(Ease::Flash, 2.0f / 3.0f), 0.0f, 1e-5f);
    // A count of five swings, and an even count rounded up so the end is still reached.
    EXPECT_NEAR(tween::Evaluate(Ease::Flash, 0.2f, 5.0f), 1.0f, 1e-5f);
    EXPECT_NEAR(tween::Evaluate(Ease::Flash, 1.0f, 4.0f), 1.0f, 1e-6f);
    // A larger overshoot pulls InBack further below 0.
    EXPECT_LT(tween::Evaluate(Ease::InBack, 0.3f, 3.0f), tween::Evaluate(Ease::InBack, 0.3f));
}

TEST(Ease, OutOfRangeTimeIsClamped) {
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::InQuad, -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::OutCubic, 2.0f), 1.0f);
    EXPECT_FLOAT_EQ(tween::Evaluate(Ease::OutExpo, std::nanf("")), 0.0f);
}

}  // namespace
