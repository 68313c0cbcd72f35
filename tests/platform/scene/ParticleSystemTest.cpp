/*
 * Checks a particle system by writing small particle files into a scratch asset folder, loading
 * them, stepping the scene by fixed frame times and looking at the recorded draw commands and log
 * lines. A key map becomes a file, the file becomes a system in the running scene, and a visit
 * with a recording renderer turns the living particles into quads whose corners, colours and
 * textures can be compared with numbers worked out by hand. The asset root and the random
 * generator are shared by the process, so they are set before each test, and the former root is
 * put back afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>

#include "platform/SceneFixture.h"
#include "platform/TestScratch.h"
#include "platform/base/Random48.h"
#include "platform/files/AssetPath.h"
#include "platform/files/PackTestSupport.h"
#include "platform/image/PixelTestSupport.h"
#include "platform/scene/ParticleSystem.h"

using namespace platform;
using platform::testing::RecordingRenderer;

namespace {

using Keys = std::map<std::string, double>;

// A still, white gravity emitter: 20 particles of 2 s, so 10 are born per second.
Keys baseKeys() {
    // A duration of -1 means endless, and a finishParticleSize of -1 keeps the start size. Speed,
    // gravity, angle and the variances are left out, so particles sit on the emitter until a test
    // adds those keys.
    return {{"emitterType", 0},        {"maxParticles", 20},
            {"particleLifespan", 2},   {"duration", -1},
            {"startColorRed", 1},      {"startColorGreen", 1},
            {"startColorBlue", 1},     {"startColorAlpha", 1},
            {"finishColorRed", 1},     {"finishColorGreen", 1},
            {"finishColorBlue", 1},    {"finishColorAlpha", 1},
            {"startParticleSize", 10}, {"finishParticleSize", -1},
            {"blendFuncSource", 770},  {"blendFuncDestination", 771}};
}

// A file that cannot be opened gives an empty vector, as the two iterators are then equal from the
// start. Binary mode keeps line-end translation away from picture bytes.
std::vector<uint8_t> readBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A picture file as particle files embed it: gzipped, then base64.
std::string packTexture(const std::vector<uint8_t>& file) {
    // The loader has to undo this from the outside in: base64 first, then the compression.
    return packtest::base64(packtest::deflateBytes(file));
}

// The mean of the four corners is the middle of the quad whatever its spin or scale, so positions
// can be compared without knowing the corner order.
Vec2 centerOf(const DrawCommand& command) {
    Vec2 sum;
    for (const Vec2& corner : command.corners) sum += corner;
    return sum / 4;
}

// Measured on the drawn quad, so node scale counts: a particle of size 10 in a system scaled by 2
// gives 20. A distance, unlike a difference in x, also holds for a spun particle.
float sideOf(const DrawCommand& command) { return command.corners[0].distance(command.corners[1]); }

// GoogleTest builds a new fixture object for each test, so the scratch folder, the captured log
// lines and the file counter start afresh. File names given to the loader are relative to the
// scratch folder.
class ParticleSystemTest : public platform::testing::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Kept before it is replaced, so that TearDown can give later tests of this process the
        // root they had.
        previousRoot_ = AssetPath::getRoot();
        AssetPath::setRoot(dir_.file(""));
        // 64 pixels of 4 bytes, 255 each: an opaque white square.
        std::vector<uint8_t> pixels(8 * 8 * 4, 255);
        RefPtr<Image> image(Image::create());
        // A fatal failure in SetUp makes GoogleTest skip the test body but still call TearDown, so
        // the asset root is restored even then.
        ASSERT_TRUE(image->initWithRawData(pixels.data(), pixels.size(), 8, 8));
        ASSERT_TRUE(image->saveToFile(dir_.file("dot.png")));
        // The generator carries on from wherever the previous test left it. Without a fixed seed,
        // the counts and bounds below would depend on which tests ran before.
        Random48::shared().setSeed(42);
    }
    void TearDown() override {
        AssetPath::setRoot(previousRoot_);
        SceneFixture::TearDown();
    }

    // Writes a particle file with the base keys, `changes` applied, and the given texture keys.
    std::string write(const Keys& changes, const std::string& textureFile = "dot.png",
                      const std::string& textureData = "") {
        Keys keys = baseKeys();
        // Changes win over the base, and keys the base lacks are added, so a test names only what
        // matters to it.
        for (const auto& [key, value] : changes) keys[key] = value;
        std::string body;
        // std::to_string writes six digits after the point and no exponent, so 3e38 is written out
        // in full and a value below 0.0000005 would become 0.
        for (const auto& [key, value] : keys)
            body += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        body += "<key>textureFileName</key><string>" + textureFile + "</string>";
        body += "<key>textureImageData</key><string>" + textureData + "</string>";
        // Each file of a test gets its own name, so no case overwrites the file of an earlier one
        // or meets a texture that was cached for it.
        std::string name = "effect" + std::to_string(++files_) + ".plist";
        // The temporary stream closes at the end of this statement, so the whole text is on disk
        // before the name reaches the loader.
        std::ofstream(dir_.file(name))
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict>" << body << "</dict></plist>";
        return name;
    }

    // A system from `changes`, in the running scene at `position`.
    ParticleSystem* start(const Keys& changes, Vec2 position = {300, 400}) {
        ParticleSystem* system = ParticleSystem::create(write(changes));
        // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot be used in a
        // function that returns one.
        EXPECT_TRUE(system);
        if (!system) return nullptr;
        system->setPosition(position);
        // From here on the scene keeps the system alive, so callers can use the plain pointer as
        // long as it stays a child.
        scene->addChild(system);
        return system;
    }

    // One particle born in a first frame of 1 ms; then no more.
    ParticleSystem* startOne(Keys changes, Vec2 position = {300, 400}, float scale = 1) {
        // emplace leaves a key the caller has set, so these two are only defaults. 1000 particles
        // / 1 s of life is one birth per millisecond, hence exactly one in the first frame. A
        // caller that changes one of them must keep the quotient at 1000, as maxParticles 10000
        // with a life of 10 s does.
        changes.emplace("maxParticles", 1000);
        changes.emplace("particleLifespan", 1);
        ParticleSystem* system = start(changes, position);
        system->setScale(scale);
        run(0.001f);
        EXPECT_EQ(system->getParticleCount(), 1u);
        // Stopping ends the births but not the living particle, so later frames hold just this
        // one.
        system->stopSystem();
        return system;
    }

    // Time does not advance here, so two calls with no frame between them show the same particles.
    // The whole scene is visited, which is why tests that loop over cases remove each system
    // before starting the next.
    std::vector<DrawCommand> draw() {
        RecordingRenderer renderer;
        scene->visit(renderer, VisitState{});
        return renderer.commands;
    }

    testscratch::ScratchDir dir_{"particle-test"};
    // Gathers lines over the whole test. Tests that count the lines of a single load clear it
    // first.
    testscratch::LogCapture logs_;
    std::string previousRoot_;
    int files_ = 0;
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsMaxParticlesPerLifeAndNeverMoreThanTheMaximum) {
    // Some particles outlive the 2 s that set the rate, so the maximum is reached.
    ParticleSystem* system = start({{"particleLifespanVariance", 1}});
    // 10 frames of 0.1 s at 20 / 2 = 10 births per second make 10 particles. None is due to have
    // died, as the shortest life is 2 - 1 = 1 s.
    run(0.1f, 10);
    EXPECT_EQ(system->getParticleCount(), 10u);
    std::size_t most = 0;
    for (int frame = 0; frame < 30; ++frame) {
        run(0.1f);
        most = std::max(most, system->getParticleCount());
    }
    // 10 births per second times a mean life of 2 s is 20, the maximum itself, so the longer lives
    // push the count against the limit. More than 20 would mean that births ignore it.
    EXPECT_EQ(most, 20u);
    EXPECT_GE(system->getParticleCount(), 15u);
    EXPECT_TRUE(system->isActive());
    // One draw command per living particle.
    EXPECT_EQ(draw().size(), system->getParticleCount());
    EXPECT_TRUE(logs_.lines.empty());
}

TEST_F(ParticleSystemTest, AZeroLifeEmitsTheWholeBudgetAtOnceAndKeepsItFull) {
    // As real files do: no life, a variance, endless.
    ParticleSystem* system = start(
        {{"maxParticles", 40}, {"particleLifespan", 0}, {"particleLifespanVariance", 2}, {"duration", -1}});
    // The rate is the maximum divided by the life without its variance. 40 / 0 is infinite, so the
    // emitter has to read it as "fill up to the maximum" and not count births with it.
    EXPECT_TRUE(std::isinf(system->getEmissionRate()));
    run(0.001f);
    // Those born with life max(0, 0 ± 2) = 0 are gone at once; about half live on.
    std::size_t first = system->getParticleCount();
    // About 20 of the 40 are expected to stay. The bounds are wide, so they check the rule and not
    // the exact random numbers.
    EXPECT_GT(first, 5u);
    EXPECT_LT(first, 35u);
    run(0.001f);  // refilled to the budget, and again about half of the new ones are born dead
    // With 20 left, 20 more are born and about 10 of them stay, which makes some 30: more than
    // before, yet short of 40.
    EXPECT_GT(system->getParticleCount(), first);
    EXPECT_LT(system->getParticleCount(), 40u);
    run(0.1f, 21);  // every particle of the first frames has died and been replaced
    // 21 frames of 0.1 s are 2.1 s, longer than the longest life of 0 + 2 s. Free places are
    // refilled frame after frame, so the full 40 is allowed here, unlike after the second frame.
    EXPECT_GT(system->getParticleCount(), 5u);
    EXPECT_LE(system->getParticleCount(), 40u);
    EXPECT_TRUE(logs_.lines.empty());
}

TEST_F(ParticleSystemTest, ALifeThatIsNoFiniteNumberIsRefused) {
    // 1e39 is finite as a double but lies above the largest float, about 3.4e38, so it turns
    // infinite once stored as one. The 1e30 of the next test still fits a float and is clamped
    // instead of refused.
    for (double life : {std::nan(""), std::numeric_limits<double>::infinity(), 1e39}) {
        SCOPED_TRACE(life);
        logs_.lines.clear();
        std::string file = write({{"particleLifespan", life}});
        EXPECT_EQ(ParticleSystem::create(file), nullptr);
        ASSERT_EQ(logs_.lines.size(), 1u);
        // rfind from position 0 can match only at the very start, so this is a "starts with"
        // check. The rest of the line is left open.
        EXPECT_EQ(logs_.lines[0].rfind("PARTICLE: cannot read " + file + ": particleLifespan ", 0), 0u)
            << logs_.lines[0];
    }
}

TEST_F(ParticleSystemTest, SizesCountsSpeedsAndLifetimesOutOfRangeAreClampedWithOneLine) {
    // One key out of range: `field` is the config member it fills, `used` the value after
    // clamping, and `shown` the file's value as the log prints it, with six significant digits. So
    // 400000 stays as it is, while 1e6 becomes 1e+06.
    struct Case {
        const char* key;
        double value;
        float ParticleConfig::*field;
        float used;
        const char* shown;
    };
    // The limits are 512 for sizes, 10000 for speeds and 60 for lives. Variances are clamped by
    // magnitude and keep their sign, so -1e6 becomes -512.
    const Case cases[] = {
        {"startParticleSize", 400000, &ParticleConfig::startSize, 512, "400000"},
        {"startParticleSizeVariance", -1e6, &ParticleConfig::startSizeVar, -512, "-1e+06"},
        {"finishParticleSize", 1e30, &ParticleConfig::endSize, 512, "1e+30"},
        {"finishParticleSizeVariance", 2000, &ParticleConfig::endSizeVar, 512, "2000"},
        {"speed", 1e9, &ParticleConfig::speed, 10000, "1e+09"},
        {"speedVariance", -2e4, &ParticleConfig::speedVar, -10000, "-20000"},
        {"particleLifespan", 1e6, &ParticleConfig::life, 60, "1e+06"},
        {"particleLifespanVariance", 61, &ParticleConfig::lifeVar, 60, "61"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        logs_.lines.clear();
        const std::string file = write({{c.key, c.value}});
        ParticleSystem* system = ParticleSystem::create(file);
        ASSERT_TRUE(system);
        // Compared exactly, since the limits are whole numbers that a float holds without
        // rounding.
        EXPECT_EQ(system->getConfig().*c.field, c.used);
        // Comparing the whole list also fails on a second line. The cast to int drops the decimals
        // that std::to_string would add to a float: 512, not 512.000000.
        EXPECT_EQ(logs_.lines, std::vector<std::string>{"PARTICLE: " + file + ": " + c.key + " " + c.shown +
                                                        " is out of range, " +
                                                        std::to_string(static_cast<int>(c.used)) + " used"});
    }
    // Every field out of range in one file, the count too, still makes one line.
    logs_.lines.clear();
    const std::string file = write({{"maxParticles", 1e6}, {"speed", 1e9}});
    ParticleSystem* system = ParticleSystem::create(file);
    ASSERT_TRUE(system);
    // The constant and the 10000 in the line below have to agree, so a new limit needs a new text
    // here as well.
    EXPECT_EQ(system->getTotalParticles(), ParticleConfig::kMostParticles);
    EXPECT_EQ(logs_.lines, std::vector<std::string>{"PARTICLE: " + file +
                                                    ": maxParticles 1e+06 is out of range, 10000 used; "
                                                    "speed 1e+09 is out of range, 10000 used"});
}

TEST_F(ParticleSystemTest, TheSteamWithItsSizeFoundByFuzzingDrawsParticlesOfAtMostTheLargestSize) {
    // Puts a picture under the name the particle file refers to. Without a texture the system
    // would draw nothing and the size check would have no quads to measure.
    ASSERT_TRUE(std::filesystem::copy_file(dir_.file("dot.png"), dir_.file("zhenglianqi_particle.png")));
    ParticleSystem* system = ParticleSystem::create(WEDDING_TEST_DATA "/faults/particle-size-400000.plist");
    ASSERT_TRUE(system && system->getTexture());
    ASSERT_EQ(logs_.lines.size(), 1u);
    EXPECT_NE(logs_.lines[0].find("startParticleSize 400000 is out of range, 512 used"), std::string::npos)
        << logs_.lines[0];
    scene->addChild(system);
    run(0.1f, 5);
    const std::vector<DrawCommand> commands = draw();
    ASSERT_FALSE(commands.empty());
    // The clamped size, an allowance of 10 above it, and 0.01 for rounding in the distance.
    for (const DrawCommand& command : commands) EXPECT_LE(sideOf(command), 512 + 10 + 0.01f);
}

TEST_F(ParticleSystemTest, EmissionEndsAfterTheDurationOrAStopAndAliveParticlesFinish) {
    struct Case {
        const char* what;
        double duration;
        bool stopByHand;
    };
    for (const Case& c : {Case{"duration", 0.5, false}, Case{"stopSystem", -1, true}}) {
        SCOPED_TRACE(c.what);
        ParticleSystem* system =
            start({{"duration", c.duration}, {"maxParticles", 10}, {"particleLifespan", 1}});
        run(0.1f, 5);
        if (c.stopByHand) system->stopSystem();
        run(0.1f);
        EXPECT_FALSE(system->isActive());
        std::size_t alive = system->getParticleCount();
        // 10 particles / 1 s gives one birth per frame of 0.1 s. The stop by hand comes before the
        // sixth frame and leaves 5; a duration of 0.5 s still emits in the sixth, the frame in
        // which it runs out, and leaves 6.
        EXPECT_EQ(alive, c.stopByHand ? 5u : 6u);
        // Now at 0.9 s, so even the particle of the first frame has not reached its 1 s.
        run(0.1f, 3);
        EXPECT_EQ(system->getParticleCount(), alive) << "no particle dies young";
        // Now at 1.7 s. The last birth was at 0.6 s at the latest, so the last death is due by 1.6
        // s.
        run(0.1f, 8);
        EXPECT_EQ(system->getParticleCount(), 0u);
        EXPECT_EQ(system->getParent(), scene) << "the system stays a child";
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, AutoRemoveTakesAFinishedSystemOutAndResetStartsAgain) {
    // Held by a RefPtr because the system leaves the scene on its own, and the scene's reference
    // may be the last one. A plain pointer could be dangling when getParent is called below.
    RefPtr<ParticleSystem> removed = start({{"duration", 0.2}, {"particleLifespan", 0.5}});
    removed->setAutoRemoveOnFinish(true);
    ParticleSystem* kept = start({{"duration", 0.2}, {"particleLifespan", 0.5}});
    // Births end soon after 0.2 s and each particle lives 0.5 s, so some are left at 0.4 s and
    // none at 0.9 s, when the second check is made.
    run(0.1f, 4);
    EXPECT_EQ(removed->getParent(), scene) << "particles still alive";
    run(0.1f, 5);
    EXPECT_EQ(removed->getParent(), nullptr);
    ASSERT_EQ(kept->getParent(), scene);
    EXPECT_EQ(kept->getParticleCount(), 0u);

    kept->resetSystem();
    EXPECT_TRUE(kept->isActive());
    // 20 particles / 0.5 s of life is 40 per second, so one frame of 0.1 s gives 4. Another number
    // would mean that births or time from the first run were carried over.
    run(0.1f);
    EXPECT_EQ(kept->getParticleCount(), 4u) << "40 per second";
    run(0.1f, 2);
    EXPECT_FALSE(kept->isActive()) << "the duration counts again from the reset";
}

TEST_F(ParticleSystemTest, ParticlesMoveAsTheirEmitterKeysSay) {
    constexpr float t = 0.501f;  // the birth frame, then 50 frames of 10 ms
    struct Case {
        const char* what;
        Keys keys;
        float scale;
        Vec2 expected;  // offset from the emitter, in node units
    };
    // The offsets follow s = v * t + a * t * t / 2, so gravity -100 gives -50 * t * t and a radial
    // acceleration of 200 gives 100 * t * t. With no angle key the speed points along x. The
    // radius emitter shrinks from 100 to 0 over a life of 1 s, hence 1 - t, while it turns 90
    // degrees, or pi / 2, per second.
    const Case cases[] = {
        {"speed along the angle", {{"speed", 100}, {"angle", 90}}, 1, {0, 100 * t}},
        {"gravity", {{"speed", 100}, {"gravityy", -100}}, 1, {100 * t, -50 * t * t}},
        {"radial acceleration", {{"speed", 10}, {"radialAcceleration", 200}}, 1, {10 * t + 100 * t * t, 0}},
        {"node scale spreads the motion", {{"speed", 100}}, 2, {100 * t, 0}},
        {"radius emitter circles inwards",
         {{"emitterType", 1}, {"maxRadius", 100}, {"minRadius", 0}, {"rotatePerSecond", 90}},
         1,
         {100 * (1 - t) * std::cos(t * 3.14159265f / 2), 100 * (1 - t) * std::sin(t * 3.14159265f / 2)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ParticleSystem* system = startOne(c.keys, {300, 400}, c.scale);
        run(0.01f, 50);
        std::vector<DrawCommand> commands = draw();
        ASSERT_EQ(commands.size(), 1u);
        // Undoes the node scale, as the expected offsets are in node units: at scale 2 the
        // particle is drawn 100.2 away, which is 50.1 here, the same 100 * t.
        Vec2 offset = (centerOf(commands[0]) - Vec2(300, 400)) / c.scale;
        // The tolerance leaves room for motion added up frame by frame, which can differ from the
        // exact curve by about a * t * frame / 2, for example 200 * 0.5 * 0.01 / 2 = 0.5.
        EXPECT_NEAR(offset.x, c.expected.x, 1.0f);
        EXPECT_NEAR(offset.y, c.expected.y, 1.0f);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, ParticlesFlungBeyondAnyNumberDrawNothingAndDie) {
    // Found by fuzzing: finite but enormous keys overflow a particle's corners to infinity, which no
    // renderer can turn into pixels. Sizes and speeds are clamped; an acceleration still adds up, past
    // the largest float in about 70 frames.
    ParticleSystem* system =
        startOne({{"speed", 100}, {"gravityx", 3e38}, {"particleLifespan", 10}, {"maxParticles", 10000}});
    // Each frame adds 3e38 / 60 = 5e36 to the speed, so some 68 frames exceed 3.4e38. 120 frames
    // are only 2 s of a 10 s life, so a count of 0 at the end comes from the overflow and not from
    // age.
    for (int frame = 0; frame < 120; ++frame) {
        run(1 / 60.0f);
        // Drawn after each frame, as the overflow falls between two of them and a single look at
        // the end would miss a bad quad on the way.
        for (const DrawCommand& command : draw()) {
            for (const Vec2& corner : command.corners) {
                ASSERT_TRUE(std::isfinite(corner.x) && std::isfinite(corner.y)) << "frame " << frame;
            }
        }
    }
    EXPECT_EQ(system->getParticleCount(), 0u) << "none can still be drawn";
}

TEST_F(ParticleSystemTest, TangentialAccelerationTurnsParticlesAntiClockwise) {
    startOne({{"speed", 50}, {"tangentialAcceleration", 100}});
    run(0.01f, 50);
    // Without any turning, x would be about 50 * 0.5 = 25 and y about 100 * 0.25 / 2 = 12.5. The
    // push turns with the particle and takes some of x away, so the limits only fix the direction:
    // still right of the emitter, and clearly above it.
    Vec2 offset = centerOf(draw().at(0)) - Vec2(300, 400);
    EXPECT_GT(offset.x, 10);
    EXPECT_GT(offset.y, 5);
}

TEST_F(ParticleSystemTest, ColourSizeAndSpinChangeOverLife) {
    Keys look = {{"startColorRed", 1},   {"startColorGreen", 0},   {"startColorBlue", 0},
                 {"startColorAlpha", 1}, {"finishColorRed", 0},    {"finishColorGreen", 0},
                 {"finishColorBlue", 1}, {"finishColorAlpha", 0},  {"rotationStart", 0},
                 {"rotationEnd", 90},    {"startParticleSize", 10}};
    struct Case {
        double finishSize;
        float sideAtHalfLife;
    };
    // Halfway from 10 to 30 is 20. The -1 stands for "same as the start", so the side stays 10;
    // taken as a number it would give 4.5.
    for (const Case& c : {Case{30, 20}, Case{-1, 10}}) {
        SCOPED_TRACE(c.finishSize);
        Keys keys = look;
        keys["finishParticleSize"] = c.finishSize;
        ParticleSystem* system = startOne(keys);
        // Together with the birth frame this is 0.5 s, half the life of 1 s. Channels that run
        // between 0 and 1 are then at 0.5, or about 128 of 255, while green is 0 at both ends and
        // so compared exactly.
        run(0.001f, 499);
        DrawCommand command = draw().at(0);
        EXPECT_NEAR(command.color.r, 128, 2);
        EXPECT_EQ(command.color.g, 0);
        EXPECT_NEAR(command.color.b, 128, 2);
        EXPECT_NEAR(command.color.a, 128, 2);
        EXPECT_NEAR(sideOf(command), c.sideAtHalfLife, 0.2f);
        // Turned 45 degrees clockwise: the bottom edge now runs right and down.
        Vec2 edge = command.corners[1] - command.corners[0];
        // Half of the 90 degrees of rotationEnd. Node rotation counts clockwise and atan2
        // anti-clockwise, hence the minus.
        EXPECT_NEAR(std::atan2(edge.y, edge.x) * 180 / 3.14159265f, -45, 0.5f);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, NodeOpacityAndColourTintTheParticles) {
    ParticleSystem* system = startOne({});
    system->setOpacity(128);
    system->setColor({255, 0, 255});
    DrawCommand command = draw().at(0);
    // The particle itself is opaque white, so multiplying by the node's values gives back exactly
    // those values.
    EXPECT_EQ(command.color, (Color4B{255, 0, 255, 128}));
}

TEST_F(ParticleSystemTest, PositionTypeDecidesWhatParticlesFollow) {
    struct Case {
        ParticleSystem::PositionType type;
        bool moveParent;
        float expectedShift;
    };
    using Type = ParticleSystem::PositionType;
    // Free particles stay where they were born, relative ones follow the parent but not the
    // emitter, and grouped ones follow both. A shift is either nothing or the full 100 the node is
    // moved by.
    const Case cases[] = {
        {Type::Free, false, 0},      {Type::Free, true, 0},       {Type::Relative, false, 0},
        {Type::Relative, true, 100}, {Type::Grouped, false, 100}, {Type::Grouped, true, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "type " << int(c.type) << (c.moveParent ? ", parent moves" : ", emitter moves"));
        Node* parent = Node::create();
        scene->addChild(parent);
        // Built here and not with startOne, which runs the birth frame before a position type
        // could be set and adds the system straight to the scene, with no parent of its own to
        // move.
        ParticleSystem* system =
            ParticleSystem::create(write({{"maxParticles", 1000}, {"particleLifespan", 1}}));
        system->setPositionType(c.type);
        system->setPosition(200, 200);
        parent->addChild(system);
        run(0.001f);
        system->stopSystem();
        Vec2 before = centerOf(draw().at(0));
        Node* moved = c.moveParent ? parent : static_cast<Node*>(system);
        moved->setPosition(moved->getPosition() + Vec2(100, 0));
        // No frame runs between the two draws, so the shift comes from the moved node alone.
        Vec2 after = centerOf(draw().at(0));
        EXPECT_NEAR(after.x - before.x, c.expectedShift, 0.01f);
        EXPECT_NEAR(after.y, before.y, 0.01f);
        parent->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, DestinationFactorOneBlendsAdditively) {
    for (auto [destination, blend] :
         {std::pair{1.0, BlendMode::Additive}, std::pair{771.0, BlendMode::Alpha}}) {
        ParticleSystem* system = startOne({{"blendFuncDestination", destination}});
        EXPECT_EQ(system->getBlendMode(), blend);
        // The mode has to reach the renderer, so the draw command is checked as well as the
        // getter.
        EXPECT_EQ(draw().at(0).blend, blend);
        system->removeFromParent();
    }
}

TEST_F(ParticleSystemTest, VariancesSpreadValuesAndRepeatUnderTheSameSeed) {
    Keys varied = {{"startParticleSize", 20},
                   {"startParticleSizeVariance", 10},
                   {"speed", 50},
                   {"speedVariance", 40},
                   {"angleVariance", 180},
                   {"startColorVarianceAlpha", 0.5},
                   {"sourcePositionVariancex", 30},
                   {"particleLifespanVariance", 1}};
    auto runOnce = [&](uint64_t seed) {
        // Seeded just before the start, so that the numbers drawn for births depend on `seed`
        // alone and not on the run before.
        Random48::shared().setSeed(seed);
        ParticleSystem* system = start(varied);
        run(0.05f, 20);
        std::vector<DrawCommand> commands = draw();
        system->removeFromParent();
        return commands;
    };
    std::vector<DrawCommand> first = runOnce(7), again = runOnce(7), other = runOnce(8);
    ASSERT_EQ(first.size(), again.size());
    // 1 s at 10 births per second makes about 10 particles. With an empty list the loop below
    // would check nothing and first[0] would not exist.
    ASSERT_GT(first.size(), 5u);
    float smallest = 1e9f, largest = 0;
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Exact equality is meant: the same seed and the same frames repeat the same float
        // operations.
        EXPECT_EQ(centerOf(first[i]), centerOf(again[i]));
        EXPECT_EQ(first[i].color, again[i].color);
        smallest = std::min(smallest, sideOf(first[i]));
        largest = std::max(largest, sideOf(first[i]));
    }
    // 20 - 10 and 20 + 10. The size does not change over life here, so each side drawn is still
    // the one given at birth.
    EXPECT_GE(smallest, 10 - 0.01f);
    EXPECT_LE(largest, 30 + 0.01f);
    EXPECT_GT(largest - smallest, 3);
    EXPECT_NE(centerOf(first[0]), centerOf(other[0]));
}

TEST_F(ParticleSystemTest, StartSizeAndTextureSetAfterLoadingApplyToTheDrawing) {
    // As the effect layer does: scale the system, shrink the particles back to their authored size.
    ParticleSystem* system =
        start({{"startParticleSizeVariance", 4}, {"maxParticles", 1000}, {"particleLifespan", 1}});
    // The size 10 ± 4 is halved to 5 ± 2 and drawn at scale 2, which gives the 6 to 14 checked
    // below. All of this happens before the first frame, so no particle is born with the old
    // values.
    system->setScale(2);
    system->setStartSize(system->getStartSize() / 2);
    system->setStartSizeVar(system->getStartSizeVar() / 2);
    // 3 x 5 differs from the 8 x 8 of the loaded texture and is not square, so a rectangle kept
    // from the old one, or with its sides swapped, would show.
    Texture* star = platform::testing::makeTexture("star.png", 3, 5);
    system->setTexture(star);
    run(0.01f, 3);
    std::vector<DrawCommand> commands = draw();
    ASSERT_FALSE(commands.empty());
    for (const DrawCommand& command : commands) {
        EXPECT_EQ(command.texture, star);
        EXPECT_EQ(command.textureRect, Rect(0, 0, 3, 5));
        EXPECT_GE(sideOf(command), 6 - 0.01f);
        EXPECT_LE(sideOf(command), 14 + 0.01f);
    }
}

TEST_F(ParticleSystemTest, RealParticleFilesLoadAndEmit) {
    struct Case {
        const char* file;
        ParticleSystem::EmitterMode mode;
        BlendMode blend;
        bool endless;
        bool textured;  // duman-2 embeds a TIFF, which is not decoded
    };
    using Mode = ParticleSystem::EmitterMode;
    const Case cases[] = {
        {"fire.plist", Mode::Gravity, BlendMode::Additive, true, true},
        {"hyperflash.plist", Mode::Radius, BlendMode::Additive, false, true},
        {"duman-2.plist", Mode::Gravity, BlendMode::Alpha, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ParticleSystem* system =
            ParticleSystem::create(std::string(WEDDING_TEST_DATA "/particles/") + c.file);
        ASSERT_TRUE(system);
        EXPECT_EQ(system->getEmitterMode(), c.mode);
        EXPECT_EQ(system->getBlendMode(), c.blend);
        ASSERT_EQ(system->getTexture() != nullptr, c.textured);
        scene->addChild(system);
        run(1 / 60.0f, 6);
        EXPECT_GT(system->getParticleCount(), 0u);
        // A system without a texture still runs its particles but makes no draw commands.
        EXPECT_EQ(draw().size(), c.textured ? system->getParticleCount() : 0u);
        // With the 6 frames before, this is 3.1 s, enough for both effects that end to stop
        // emitting and lose their last particle.
        run(1 / 60.0f, 180);
        EXPECT_EQ(system->isActive(), c.endless);
        if (!c.endless) {
            EXPECT_EQ(system->getParticleCount(), 0u);
        }
        system->removeFromParent();
    }
    // The lines are not cleared between the cases, so this also shows that the two other files
    // load without a message.
    ASSERT_EQ(logs_.lines.size(), 1u);
    EXPECT_NE(logs_.lines[0].find("duman-2.plist (embedded texture): not a PNG or JPEG picture"),
              std::string::npos)
        << logs_.lines[0];
}

TEST_F(ParticleSystemTest, TheEmbeddedTextureIsTheUnpackedPicture) {
    // The second pixel is half transparent, the third has colour under an alpha of 0. Multiplying
    // colour by alpha on the way would change both, so only an untouched copy passes.
    const uint8_t pixels[] = {255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0, 9, 9, 9, 9};
    RefPtr<Image> picture(Image::create());
    ASSERT_TRUE(picture->initWithRawData(pixels, sizeof pixels, 2, 2));
    ASSERT_TRUE(picture->saveToFile(dir_.file("packed.png")));
    std::string file = write({}, "", packTexture(readBytes(dir_.file("packed.png"))));
    ParticleSystem* system = ParticleSystem::create(file);
    ASSERT_TRUE(system && system->getTexture());
    const Texture* texture = system->getTexture();
    EXPECT_EQ(texture->getPixels(), std::vector<uint8_t>(pixels, pixels + sizeof pixels));
    // Shared by the next system of the same file.
    EXPECT_EQ(ParticleSystem::create(file)->getTexture(), texture);
    EXPECT_TRUE(logs_.lines.empty());
}

TEST_F(ParticleSystemTest, UnreadableFilesGiveNullAndOneLineNamingThem) {
    // Three ways to fail after opening: text cut off in the middle, a list where a dictionary is
    // needed, and a dictionary without any particle key. nothere.plist is not written at all.
    std::ofstream(dir_.file("broken.plist")) << "<plist><dict><key>maxParticles</key>";
    std::ofstream(dir_.file("list.plist")) << "<plist><array><real>1</real></array></plist>";
    std::ofstream(dir_.file("other.plist"))
        << "<plist><dict><key>name</key><string>x</string></dict></plist>";
    for (std::string file : {"nothere.plist", "broken.plist", "list.plist", "other.plist"}) {
        logs_.lines.clear();
        EXPECT_EQ(ParticleSystem::create(file), nullptr) << file;
        ASSERT_EQ(logs_.lines.size(), 1u) << file;
        EXPECT_EQ(logs_.lines[0].rfind("PARTICLE: cannot read " + file + ": ", 0), 0u) << logs_.lines[0];
    }
}

TEST_F(ParticleSystemTest, ATextureThatCannotBeHadIsReportedAndTheSystemDrawsNothing) {
    struct Case {
        std::string textureFile, textureData, line;
    };
    // The second and third cases name a missing file too, yet their line speaks of the embedded
    // data: when there is data, that is what gets tried and reported.
    const Case cases[] = {
        {"nothere.png", "", "cannot find texture nothere.png"},
        {"nothere.png", "!!!not base64!!!", "the embedded texture is not base64"},
        {"nothere.png", "H4sIAAAAAAAAA3N0cnZxdQMA", "cannot unpack the embedded texture"},
        {"", "aGVsbG8gd29ybGQ=", "IMAGE: cannot load"},
        // A PNG whose chunk length runs past its end: the old decoder looped for ever on it.
        {"", packTexture(readBytes(WEDDING_TEST_DATA "/faults/bad-chunk-length.png")),
         "(embedded texture): the file ends early"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        logs_.lines.clear();
        ParticleSystem* system = ParticleSystem::create(write({}, c.textureFile, c.textureData));
        // Unlike an unreadable file, a lost texture does not make create return null.
        ASSERT_TRUE(system);
        EXPECT_EQ(system->getTexture(), nullptr);
        ASSERT_EQ(logs_.lines.size(), 1u);
        EXPECT_NE(logs_.lines[0].find(c.line), std::string::npos) << logs_.lines[0];
        scene->addChild(system);
        run(0.1f, 3);
        // Births go on as usual without a picture; only the drawing is left out.
        EXPECT_GT(system->getParticleCount(), 0u);
        EXPECT_TRUE(draw().empty());
        system->removeFromParent();
    }
}
