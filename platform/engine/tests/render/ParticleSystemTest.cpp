/*
 * Drives particle systems by hand-sized time steps and checks how many particles live, where they
 * are and what they look like. Settings are written to the component's fields first, then Play
 * starts a burst or a steady emission, and m_Host.Step moves time on. Counts follow from rate,
 * lifetime and elapsed time, so changing a step length changes the expected numbers. One test
 * draws through the headless renderer instead, without stepping time.
 */
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"

#include "GlTestSupport.h"

#include <cmath>

using namespace engine;

namespace {

class ParticleSystemTest : public RenderTest {
protected:
    // Returns a system that is set up but not playing, so a test can still change its fields. The
    // fixed seed makes the random directions repeat from run to run, and the position away from
    // the origin shows whether particles start at the object.
    Ref<ParticleSystem> Burst(int count, float speed, float lifetime)
    {
        Ref<SceneObject> object = SceneObject::Create("Burst");
        object->transform()->SetPosition(Vector3(1, 2, 3));
        Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
        system->burstCount = count;
        system->startSpeed = speed;
        system->startLifetime = lifetime;
        system->SetRandomSeed(7);
        return system;
    }
};

// Drawing needs the renderer that GlRenderTest configures in SetUp; the other tests here only read
// particle data.
class ParticleSystemPixelTest : public GlRenderTest {};

} // namespace

TEST_F(ParticleSystemTest, ABurstFliesOutAtItsSpeedFadesAndIsGoneAfterItsLifetime)
{
    Ref<ParticleSystem> system = Burst(20, 2.0f, 1.0f);
    ASSERT_TRUE(system->GetComponent<ParticleSystemRenderer>()) << "its renderer comes with it";
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0) << "nothing before Play";
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    ASSERT_EQ(system->particleCount(), 20);
    m_Host.Step(0.25f);
    // A moving object leaves its particles where they are: they live in the world.
    system->transform()->SetPosition(Vector3(9, 9, 9));
    m_Host.Step(0.25f);
    for (const ParticleSystem::Particle& particle : system->particles()) {
        // The distance is measured from the place of the burst, not from where the object is now:
        // 2 units a second for 0.25 + 0.25 seconds is 1.
        EXPECT_NEAR((particle.position - Vector3(1, 2, 3)).Magnitude(), 1.0f, 1e-3f) << "2 m/s for half a second";
        EXPECT_NEAR(particle.color.a, 0.5f, 1e-3f) << "half its life left";
    }
    Vector3 sum = Vector3::zero;
    for (const ParticleSystem::Particle& particle : system->particles()) sum += particle.velocity.Normalized();
    // The mean of 20 unit vectors has length 1 when they all agree and roughly 0.22 when they are
    // random, so 0.6 separates the two cases.
    EXPECT_LT(sum.Magnitude() / 20.0f, 0.6f) << "spread over the directions, not all one way";
    m_Host.Step(0.25f);
    EXPECT_EQ(system->particleCount(), 20);
    // This brings the time to 1.05 seconds, clearly past the lifetime of 1, so the check does not
    // hang on rounding at the exact end.
    m_Host.Step(0.3f);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_FALSE(system->isPlaying()) << "the burst is over";
}

TEST_F(ParticleSystemTest, StopEndsThePlayingAndWithClearTakesTheParticlesAtOnce)
{
    Ref<ParticleSystem> system = Burst(10, 1.0f, 2.0f);
    system->Play();
    m_Host.Step(0.1f);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 10) << "they live out their time";
    system->Play();
    EXPECT_EQ(system->particleCount(), 20) << "a second burst joins the first";
    system->Stop(true);
    EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemPixelTest, ParticlesAreDrawnAsSquaresOfTheirSizeAndColourFacingTheCamera)
{
    Ref<Camera> camera = MakeCamera(32);
    // With the camera disabled, the image comes from the explicit Render calls below.
    camera->SetEnabled(false);
    Ref<SceneObject> object = SceneObject::Create("Burst");
    object->transform()->SetPosition(Vector3(0, 0, 1));
    Ref<ParticleSystem> system = object->AddComponent<ParticleSystem>();
    system->burstCount = 1;
    // Zero speed keeps the particle at the centre of the view, and with no time step it has not
    // begun to fade.
    system->startSpeed = 0.0f;
    system->startSize = 0.5f;
    system->startColor = Color(1, 0, 0, 1);
    system->Play();
    camera->Render();
    // A square of half the view in its middle.
    ExpectNear(PixelOf(camera->targetTexture(), 16, 16), Color32(255, 0, 0, 255));
    // One unit spans 32 pixels, so a size of 0.5 covers pixels 8 to 23 on both axes. Pixel (10,
    // 22) lies near a corner, just outside a circle of that width, so it tells a square from a
    // disc. The two pixels below lie outside the square.
    ExpectNear(PixelOf(camera->targetTexture(), 10, 22), Color32(255, 0, 0, 255));
    ExpectNear(PixelOf(camera->targetTexture(), 4, 16), Color32(0, 0, 0, 255));
    ExpectNear(PixelOf(camera->targetTexture(), 16, 28), Color32(0, 0, 0, 255));
    system->Stop(true);
    camera->Render();
    SCOPED_TRACE("nothing left to draw");
    ExpectNear(PixelOf(camera->targetTexture(), 16, 16), Color32(0, 0, 0, 255));
}

TEST_F(ParticleSystemTest, AnEmittingSystemEmitsItsRateFromWhereItIsUntilStopAndItsParticlesLiveOn)
{
    Ref<ParticleSystem> system = Burst(0, 0.0f, 5.0f);
    system->emissionRate = 20.0f;
    system->Play();
    EXPECT_EQ(system->particleCount(), 0) << "no burst";
    // At 20 a second a step of 0.05 seconds emits one particle, so ten steps give ten.
    for (int i = 0; i < 10; ++i) m_Host.Step(0.05f);
    EXPECT_EQ(system->particleCount(), 10) << "20 a second for half a second";
    EXPECT_TRUE(system->isPlaying()) << "an emitter plays on with no particle alive";
    system->transform()->SetPosition(Vector3(-4, 0, 0));
    for (int i = 0; i < 10; ++i) m_Host.Step(0.05f);
    ASSERT_EQ(system->particleCount(), 20);
    // New particles join at the back, so back() is the newest and front() the oldest. Zero speed
    // leaves them where they were emitted, and the five-second lifetime outlasts the whole test.
    EXPECT_EQ(system->particles().back().position, Vector3(-4, 0, 0)) << "emitted where the object went";
    EXPECT_EQ(system->particles().front().position, Vector3(1, 2, 3));
    system->Stop();
    for (int i = 0; i < 10; ++i) m_Host.Step(0.05f);
    EXPECT_EQ(system->particleCount(), 20) << "no more emitted, none taken";
    EXPECT_FALSE(system->isPlaying());
}

TEST_F(ParticleSystemTest, PlayAndStopWithChildrenReachTheSystemsBelow)
{
    Ref<ParticleSystem> parent = Burst(0, 0.0f, 5.0f);
    Ref<ParticleSystem> child = Burst(0, 0.0f, 5.0f);
    child->transform()->SetParent(parent->transform(), false);
    parent->emissionRate = child->emissionRate = 10.0f;
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying()) << "without children the child stays";
    // The parent is already playing, yet the call still reaches the child.
    parent->Play(true);
    EXPECT_TRUE(child->isPlaying());
    for (int i = 0; i < 10; ++i) m_Host.Step(0.05f);
    EXPECT_EQ(child->particleCount(), 5);
    // The first argument decides whether live particles are cleared, the second whether children
    // are included. The child emitted 10 a second for half a second, and those 5 remain.
    parent->Stop(false, true);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    EXPECT_EQ(child->particleCount(), 5) << "stopping the emission leaves the particles";
}
