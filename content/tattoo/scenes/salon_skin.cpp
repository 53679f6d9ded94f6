// The place on the body, and what lies on it.

#include "content/common/effects.h"
#include "content/common/motions.h"
#include "content/tattoo/scenes/cast.h"
#include "content/tattoo/scenes/salon_parts.h"
#include "games/tattoo/apply_stencil.h"

namespace playhouse::tattoo {
namespace {

/// The centres of a place's pictures, a woman's and then a man's.
struct CloseUp {
    // Also the first half of the picture names, as in "calf_woman".
    const char* name;
    Vec2 stencil;
    // Indexed by a bool, false for a woman and true for a man, as is `outfit`.
    Vec2 skin[2];
    Vec2 outfit[2];
};

// The row number is the place number used in the controller's arrays, so the order matters.
constexpr std::array<CloseUp, TattooGameData::kPlaceCount> kCloseUps{{
    {"upper_arm", {42, 60}, {{-66, -52}, {-61, -52}}, {{-44, 0}, {-38, 0}}},
    {"hand", {55, -105}, {{4, -108}, {3, -108}}, {{-1, 29}, {3, 4}}},
    {"calf", {60, 110}, {{45, 186}, {44, 186}}, {{39, 104}, {9, 104}}},
    {"forearm", {0, -130}, {{94, -52}, {88, -52}}, {{0, 163}, {0, 158}}},
}};

constexpr Vec2 kPaperCorner{150, -185};

/// The paper curls up through the cells of its sheet, from the first to `lastCell`.
Keys<Sprite> Curling(int lastCell, float seconds) {
    // Cells are spaced so that the last one also gets its share of the time. `Curling(3, 0.5f)`
    // puts cells 0 to 3 at 0, 0.125, 0.25 and 0.375 s, leaving the last in view until 0.5 s.
    Keys<Sprite> cells;
    for (int cell = 0; cell <= lastCell; ++cell)
        cells.push_back({seconds * cell / (lastCell + 1), Sprite("tattoo/salon/paper", cell)});
    return cells;
}

Node Paper(Node holder) {
    Keys<Sprite> beckoning = Curling(3, 0.5f);
    // Plays the curl backwards: cells 2, 1 and 0 at 0.71, 0.83 and 0.95 s. New keys go on the end,
    // so `beckoning[cell]` still means the forward ones. The paper then lies flat until the loop
    // restarts at 1.2 s.
    for (int cell = 2; cell >= 0; --cell) beckoning.push_back({0.95f - 0.12f * cell, beckoning[cell].value});

    const Node paper = holder.Picture("Paper", Sprite("tattoo/salon/paper", 0)).TakesHits();
    // In "PeelPaper" the curl takes 0.9 s, and only then does the sheet slide away, fading from
    // 1.1 s.
    paper.Animate()
        .State("Flat")
        .State("WaitToPeel", Clip(1.2f).Swap(beckoning).Loop())
        .State("PeelPaper", Clip(1.5f)
                                .Swap(Curling(11, 0.9f))
                                .Shift({{0.9f, {0, 0}}, {1.5f, {-320, 420}, Ease::In}})
                                .Fade({{1.1f, 1}, {1.5f, 0}}));
    return paper;
}

/// Sparkles under the finger that rubs the paper.
void RubbingSparkles(Node canvas, ApplyStencil& stencil) {
    const Node sparkles = canvas.Particles("RubbingSparkles", Twinkles({90, 90}, 30));
    // The sparkles follow the pointer all the time, but emit only while it is held and the stencil
    // can be rubbed.
    sparkles.EachFrame([sparkles, &stencil] {
        sparkles->SetPosition(Input().pointerInWorld());
        sparkles.Get<ParticleSystem>().emitting = stencil.rubbable() && Input().pointerHeld();
    });
}

}  // namespace

void CloseUps(Node canvas, TattooSalonGameplay& salon) {
    // Skins are grouped before outfits so that clothing lies over the skin.
    const Node skins = canvas.Group("Skins");
    const Node outfits = canvas.Group("Outfits");
    for (int place = 0; const CloseUp& closeUp : kCloseUps) {
        const auto picture = [&](Node parent, std::string_view whose, Vec2 centre) {
            const std::string name = fmt::format("{}_{}", closeUp.name, whose);
            return parent.Picture(name, "tattoo/close_ups/" + name).At(centre).Hidden();
        };
        // Skin pictures differ between woman and man, but both slots of a place share one stencil
        // position and a scale of 1.
        for (const bool man : {false, true}) {
            const int slot = SlotOf(man, place);
            salon.tattooLocationBG[slot] = picture(skins, man ? "man" : "woman", closeUp.skin[man]);
            salon.tattooStencilPostitons[slot] = closeUp.stencil;
            salon.tattooStencilScale[slot] = {1, 1};
        }
        // Outfits are kept per model and place, while skins are kept per slot. The model's `man`
        // flag picks the centre that fits the body below.
        for (int model = 0; model < TattooGameData::kModelCount; ++model) {
            salon.modelColor[model] = kSitters[model].skin;
            salon.outfits[model][place] =
                picture(outfits, kSitters[model].name, closeUp.outfit[kSitters[model].man]);
        }
        // Advanced only here, because both inner loops use it.
        ++place;
    }
}

void StencilOnSkin(Node canvas, TattooSalonGameplay& salon) {
    const Vec2 size{kStencilSide};
    // Starts both transparent and inactive, so showing the stencil takes an active holder and a
    // raised alpha.
    const Node holder = canvas.Group("StencilHolder").Alpha(0).Hidden();
    salon.stencilHolder = holder;
    salon.paintEngine = holder.RawPicture("PaintSurface", size).With<Pendravel>().Hidden();
    salon.stencil = holder.RawPicture("Stencil", size).TakesHits();
    salon.TattooRemoveFluid = holder.Picture("TattooRemoveFluid", "tattoo/salon/wet_patch").Tint(kClearWhite);
    // Comes after the paint surface, the stencil and the wet patch, so the paper covers them.
    salon.animStencilPaper = Paper(holder);
    // The rub point comes first, at the holder's centre, and the peel point second, at the paper's
    // corner.
    salon.TutorialPositions = {holder.Group("RubPoint"), holder.Group("PeelPoint").At(kPaperCorner)};
    salon.inkBrush = Texture::Load("tattoo/salon/brush_ink");
    salon.eraserBrush = Texture::Load("tattoo/salon/brush_laser");

    ApplyStencil& stencil = holder.Add<ApplyStencil>();
    stencil.gameplay = salon;
    RubbingSparkles(canvas, stencil);

    Emitter shimmer = Twinkles({300, 340}, 26);
    // Neither loops nor starts when enabled, so this burst has to be played explicitly. The stars
    // are its child, and the controller keeps only the parent.
    shimmer.loop = shimmer.playOnEnable = false;
    const Node sparkles = canvas.Particles("Sparkles", shimmer);
    sparkles.Particles("Stars", StarBurst(640));
    salon.psTattoo = sparkles;
}

}  // namespace playhouse::tattoo
