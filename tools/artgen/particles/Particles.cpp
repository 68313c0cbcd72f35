// The particle effects of the salon tools, the title's confetti and the
// furniture sparkle, each with the small picture its particles are drawn from.
#include <functional>

#include "Output.h"
#include "Registry.h"
#include "draw/Canvas.h"
#include "particles/ParticleFile.h"

namespace artgen {
namespace {

using namespace palette;

// --- particle pictures ---

void softDot(Canvas& c, const Color& color) {
    // The radius is half the width, so the glow just reaches the edges of the square picture.
    c.glow(c.width() / 2.0, c.height() / 2.0, c.width() / 2.0, color);
}

void drop(Canvas& c) {
    const double w = c.width(), h = c.height();
    // The widest points lie at 55% of the height, below the middle, which gives a pointed top and
    // a fuller base. Both ends stay 2 to 3 pixels inside the picture so that the outline is not
    // cut off.
    c.smoothShape({{w / 2, 2}, {w * 0.78, h * 0.55}, {w / 2, h - 3}, {w * 0.22, h * 0.55}});
    c.fill(kSky.withAlpha(0.9));
    c.outline(kBlue, 1.5);
    c.highlight(w * 0.4, h * 0.6, w * 0.1, h * 0.12, 0.8);
}

void sparkleStar(Canvas& c, const Color& color) {
    const double m = c.width() / 2.0;
    c.glow(m, m, m, color.withAlpha(0.5));
    // On a 32 pixel picture m is 16, so the rays reach 14.4 pixels and the waist is 4.8, with the
    // glow filling the space between them.
    c.star(m, m, m * 0.9, m * 0.3, 4);
    c.fill(kWhite, false);
    // The star has no outline, so its path is cleared here.
    cairo_new_path(c.cr());
}

void cloud(Canvas& c) {
    const double m = c.width() / 2.0;
    c.glow(m, m, m, kWhite.withAlpha(0.8));
    // Two smaller glows, set off to either side at different heights, break up the round outline.
    // On 64 pixels they span 3.2 to 41.6 and 22.4 to 60.8, so neither is cut by the edge.
    c.glow(m * 0.7, m * 0.8, m * 0.6, kWhite.withAlpha(0.6));
    c.glow(m * 1.3, m * 1.1, m * 0.6, kWhite.withAlpha(0.6));
}

void confetti(Canvas& c) {
    // A strip wider than it is tall, 24 by 12.8 pixels on a 32 pixel picture, so that its spinning
    // can be seen.
    c.roundedRect(4, c.height() * 0.3, c.width() - 8, c.height() * 0.4, 3);
    c.fill(kRose);
    c.outline(kRose, 1);
}

void windStreak(Canvas& c) {
    const double w = c.width(), h = c.height();
    // The streak lies along the x axis, so it matches an effect that blows sideways without being
    // turned.
    c.curve({{4, h * 0.5}, {w * 0.35, h * 0.3}, {w * 0.65, h * 0.7}, {w - 4, h * 0.5}}, kWhite.withAlpha(0.9),
            4);
}

void hairBit(Canvas& c) {
    const double w = c.width(), h = c.height();
    c.curve({{w * 0.3, 3}, {w * 0.6, h * 0.35}, {w * 0.35, h * 0.7}, {w * 0.6, h - 3}}, kChocolate, 3);
}

void writeParticle(Output& out, const std::string& name, ParticleSettings settings, int textureSize,
                   const std::function<void(Canvas&)>& drawTexture) {
    // Both file names come from name: "hair" gives hair_particle.png and hair_android.plist, and
    // the plist refers to the picture by this same string. Settings is a copy, so the caller's
    // struct stays unchanged; a texture set by the caller is overwritten.
    settings.texture = name + "_particle.png";
    Canvas texture(textureSize, textureSize);
    drawTexture(texture);
    texture.savePng(out, settings.texture);
    out.writeFile(name + "_android.plist", ParticleFile::plist(name, settings));
}

// --- the effects ---

void writeParticles(Output& out) {
    // Title confetti: a burst thrown up and inward from the screen's edge, falling and spinning.
    ParticleSettings lipao;
    lipao.maxParticles = 40;
    lipao.duration = 0.25;
    lipao.lifespan = 2.6, lipao.lifespanVariance = 0.6;
    lipao.angle = 120, lipao.angleVariance = 25;
    lipao.speed = 650, lipao.speedVariance = 200;
    // At the mean speed and angle a piece starts with about 563 units per second upwards and 325
    // to the left. It peaks after about 1.1 seconds, some 305 units up, and has dropped about 294
    // below its start when its 2.6 seconds end.
    lipao.gravityY = -520;
    lipao.startColorVariance = {0.3, 0.3, 0.3, 0};
    lipao.finishColor = {1, 1, 1, 0.6};
    lipao.startSize = 34, lipao.finishSize = 30;
    lipao.rotationStartVariance = 180, lipao.rotationEnd = 540, lipao.rotationEndVariance = 360;
    writeParticle(out, "lipao", lipao, 32, confetti);

    // Shower spray: drops falling from the shower head.
    ParticleSettings penshui;
    penshui.maxParticles = 80;
    penshui.lifespan = 0.6, penshui.lifespanVariance = 0.15;
    // 270 is straight down. In 0.6 seconds a drop falls about 192 units by its speed and 72 by
    // gravity, so changing the lifespan also changes how far the spray reaches.
    penshui.angle = 270, penshui.angleVariance = 14;
    penshui.speed = 320, penshui.speedVariance = 60;
    penshui.gravityY = -400;
    penshui.finishColor = {1, 1, 1, 0.3};
    penshui.startSize = 18, penshui.startSizeVariance = 6, penshui.finishSize = 14;
    penshui.sourceVarianceX = 18;
    writeParticle(out, "penshui", penshui, 24, drop);

    // Foundation puff: soft beige powder clouds round the puff.
    ParticleSettings fenshua;
    fenshua.maxParticles = 40;
    fenshua.lifespan = 1.0;
    // A variance of 180 around any angle covers the full circle, so the powder spreads to all
    // sides.
    fenshua.angleVariance = 180;
    fenshua.speed = 40, fenshua.speedVariance = 20;
    // The picture is a white dot; the beige comes only from these colours. The alpha ends at 0 so
    // that the clouds fade out rather than vanish at once.
    fenshua.startColor = kPeach.lighter(0.3).withAlpha(0.8);
    fenshua.finishColor = kPeach.lighter(0.5).withAlpha(0);
    fenshua.startSize = 30, fenshua.finishSize = 70, fenshua.finishSizeVariance = 20;
    fenshua.sourceVarianceX = 20, fenshua.sourceVarianceY = 20;
    writeParticle(out, "fenshua", fenshua, 64, [](Canvas& c) { softDot(c, kWhite); });

    // Make-up brush: pink glitter dusting off the bristles.
    ParticleSettings fendi;
    fendi.maxParticles = 45;
    fendi.lifespan = 0.8;
    fendi.angle = 270, fendi.angleVariance = 60;
    fendi.speed = 70, fendi.speedVariance = 30;
    fendi.gravityY = -60;
    fendi.startColor = kPink.withAlpha(1);
    fendi.startColorVariance = {0.1, 0.2, 0.2, 0};
    fendi.finishColor = kRose.withAlpha(0);
    fendi.startSize = 22, fendi.finishSize = 8;
    fendi.rotationEnd = 180;
    fendi.sourceVarianceX = 10, fendi.sourceVarianceY = 10;
    // Additive blending makes overlapping stars brighter. Their finish alpha of 0 means they add
    // no light by the end.
    fendi.additive = true;
    writeParticle(out, "fendi", fendi, 32, [](Canvas& c) { sparkleStar(c, kPink); });

    // Steamer and heated cap: white steam rising and spreading.
    ParticleSettings steam;
    steam.maxParticles = 40;
    steam.lifespan = 1.6, steam.lifespanVariance = 0.4;
    steam.angle = 90, steam.angleVariance = 22;
    steam.speed = 80, steam.speedVariance = 25;
    steam.startColor = {1, 1, 1, 0.7};
    steam.finishColor = {1, 1, 1, 0};
    // Each puff grows to more than three times its size while its alpha falls from 0.7 to 0, so
    // the steam thins as it spreads. With no gravity it rises about 128 units in its mean life.
    steam.startSize = 40, steam.startSizeVariance = 10, steam.finishSize = 130, steam.finishSizeVariance = 30;
    steam.sourceVarianceX = 25;
    writeParticle(out, "zhenglianqi", steam, 64, cloud);

    // Tweezers: a little pop of stars where a hair was plucked.
    ParticleSettings eyebrow;
    eyebrow.maxParticles = 12;
    // A duration above 0 ends the emission by itself, whereas the tools that keep the default of
    // -1 emit until they are stopped.
    eyebrow.duration = 0.15;
    eyebrow.lifespan = 0.6, eyebrow.lifespanVariance = 0.15;
    eyebrow.angleVariance = 180;
    eyebrow.speed = 90, eyebrow.speedVariance = 30;
    eyebrow.startColor = kGold.withAlpha(1);
    eyebrow.finishColor = kLemon.withAlpha(0);
    eyebrow.startSize = 20, eyebrow.finishSize = 6;
    eyebrow.additive = true;
    writeParticle(out, "eyebrow", eyebrow, 32, [](Canvas& c) { sparkleStar(c, kGold); });

    // Hair dryer: warm air streaks blowing out of the nozzle to the left.
    ParticleSettings dryer;
    dryer.maxParticles = 30;
    dryer.lifespan = 0.5, dryer.lifespanVariance = 0.1;
    dryer.angle = 180, dryer.angleVariance = 12;
    dryer.speed = 360, dryer.speedVariance = 60;
    dryer.startColor = kSky.lighter(0.4).withAlpha(0.9);
    dryer.finishColor = kWhite.withAlpha(0);
    dryer.startSize = 34, dryer.finishSize = 50;
    // The rotation varies by only 10 degrees, which keeps the streaks nearly parallel to the air
    // flow.
    dryer.rotationStart = 0, dryer.rotationStartVariance = 10;
    // The source varies across the stream: in y here because the air blows sideways, in x for the
    // shower because its water falls.
    dryer.sourceVarianceY = 12;
    writeParticle(out, "chunfengji", dryer, 48, windStreak);

    // Scissors: a few snipped hair ends falling.
    ParticleSettings hair;
    hair.maxParticles = 10;
    hair.duration = 0.1;
    hair.lifespan = 1.0, hair.lifespanVariance = 0.3;
    hair.angle = 90, hair.angleVariance = 70;
    hair.speed = 80, hair.speedVariance = 30;
    // A hair end cut straight upwards rises only about 8 units in 0.2 seconds before gravity takes
    // over, and ends about 120 below the cut after one second.
    hair.gravityY = -400;
    hair.finishColor = {1, 1, 1, 0};
    hair.startSize = 26, hair.finishSize = 22;
    hair.rotationStartVariance = 180, hair.rotationEnd = 200, hair.rotationEndVariance = 90;
    writeParticle(out, "hair", hair, 32, hairBit);

    // A new piece of furniture: golden stars bursting round it.
    ParticleSettings stars;
    stars.maxParticles = 40;
    stars.duration = 0.6;
    stars.lifespan = 1.1, stars.lifespanVariance = 0.3;
    stars.angleVariance = 180;
    stars.speed = 160, stars.speedVariance = 60;
    // The negative value pulls the stars back towards the centre, so the burst slows as it opens:
    // one flying straight out gets about 128 units away in 1.1 seconds instead of 176.
    stars.radialAcceleration = -80;
    stars.startColor = kLemon.withAlpha(1);
    stars.startColorVariance = {0, 0.2, 0.3, 0};
    stars.finishColor = kPink.withAlpha(0);
    stars.startSize = 40, stars.startSizeVariance = 12, stars.finishSize = 10;
    stars.rotationEnd = 360;
    stars.sourceVarianceX = 60, stars.sourceVarianceY = 60;
    stars.additive = true;
    writeParticle(out, "dressup_stars", stars, 48, [](Canvas& c) { sparkleStar(c, kGold); });
}

}  // namespace

// The string is the generator's name, as --list prints it and --only expects it.
ARTGEN_GENERATOR("particles", writeParticles);

}  // namespace artgen
