#include "games/slushy/fill_cup.h"

#include <array>

#include "framework/framework.h"
#include "framework/paint/quad.h"

namespace playhouse {
namespace {

constexpr float kUnitsPerSecond = 25;
/// Less than this at the bottom of the cup is not worth a blend.
constexpr int kLeastUnitsToBlend = 4;

/// Of a pixel's lane.
constexpr std::uint32_t kAlphaBits = 0xFF000000;

/// What the band adds to the grain at each of its alphas, as lanes whose alpha is 0.
using Added = std::array<std::uint32_t, 256>;

Added AddedByAlpha(Color color) {
    Added added;
    for (std::size_t alpha = 0; alpha < added.size(); ++alpha)
        added[alpha] = quad::Lane(ToRgba(color * (static_cast<float>(alpha) / 255))) & ~kAlphaBits;
    return added;
}

/// The grain lightened by the flavour, each channel a sum of bytes that stops at 255, under the band's alpha.
/// A band is tens of thousands of pixels, 25 times a second, so they go four at a time.
quad::Quad Tinted(quad::Quad grain, quad::Quad shape, const Added& added) {
    using Bytes = std::uint8_t __attribute__((vector_size(16)));
    const quad::Quad alpha = quad::AlphaOf(shape);
    const quad::Quad lift{added[alpha[0]], added[alpha[1]], added[alpha[2]], added[alpha[3]]};
    const auto colour = std::bit_cast<Bytes>(grain & ~kAlphaBits);
    const Bytes sum = colour + std::bit_cast<Bytes>(lift);
    // A byte that came out below where it began has wrapped round, and all ones make it 255.
    const auto overflowed = std::bit_cast<Bytes>(sum < colour);
    return std::bit_cast<quad::Quad>(sum | overflowed) | (shape & kAlphaBits);
}

}  // namespace

FillCup::FillCup() {
    Answers("StartFillingCup", &FillCup::StartFillingCup);
    Answers("StopFillingCup", &FillCup::StopFillingCup);
}

void FillCup::OnStart() {
    const GameData& data = SlushyData();
    if (data.bringsRefill()) ResumeAfterRefill();
    if (!texture) texture = Texture::Make(SlushiFillBW->width(), SlushiFillBW->height(), ToRgba(kClearWhite));
    SlushyImage->texture = texture;

    // The last band must still fit into the picture. A missing picture stands in as a pixel, which none fits.
    const int grainRows = SlushiFillBW->height(), bandRows = AddSlushiAlpha->height();
    fillStep = std::max(1, grainRows / maxFillQuantity);
    maxFillQuantity -= bandRows / fillStep;
    maxFillQuantity = std::max(0, std::min(maxFillQuantity, (grainRows - bandRows) / fillStep));

    if (data.FinishedCupSprite) CupFront->sprite = data.FinishedCupSprite;
}

void FillCup::ResumeAfterRefill() {
    const GameData& data = SlushyData();
    BlenderFill->color = BlenderSplash->color = slushyFlavorSlider->SlushOf(data.selectedFlavor).color;
    if (!data.SlushImage) return;
    texture = data.SlushImage;
    fillQuantityTmp = fillQuantity = data.SlushFillQuantity;
    addColor = addColorOld = tmpCol = data.SlushLastUsedColor;
}

void FillCup::SaveSlushFillData() const {
    GameData& data = SlushyData();
    data.SlushImage = texture;
    data.SlushFillQuantity = fillQuantity;
    data.SlushLastUsedColor = tmpCol;
}

void FillCup::StartFillingCup(int colorIndex) {
    PlaySound(&SoundManager::FillCup);
    SetColor(colorIndex);
    bAddSlushy = true;
}

void FillCup::StopFillingCup() {
    StopSound(&SoundManager::FillCup);
    bAddSlushy = false;
}

void FillCup::SetColor(int colorIndex) {
    const Color next = FlavorColors.at(colorIndex);
    addColorOld = fillQuantity < kLeastUnitsToBlend ? next : BlendedColor();
    addColor = next;
    colorChangePlace = fillQuantity;
}

Color FillCup::BlendedColor() const {
    const float unitsSinceChange = fillQuantity - colorChangePlace;
    return Lerp(addColorOld, addColor, unitsSinceChange / AddSlushiAlpha->height());
}

void FillCup::OnFrame() {
    if (!bAddSlushy) return;
    fillQuantityTmp += kUnitsPerSecond * Time().delta();
    if (fillQuantityTmp > fillQuantity && fillQuantity < maxFillQuantity) {
        ++fillQuantity;
        AddSlushy();
        slushyFlavorSlider->DecreaseSlushyInContainer();
    }
    if (fillQuantity == maxFillQuantity) FinishCup();
}

void FillCup::AddSlushy() {
    tmpCol = fillQuantity < kLeastUnitsToBlend ? addColor : BlendedColor();

    const Pixels& band = AddSlushiAlpha->pixels();
    const Pixels& grain = SlushiFillBW->pixels();
    Pixels& slush = texture->Edit();
    const int bottom = fillQuantity * fillStep;
    const Added added = AddedByAlpha(tmpCol);
    for (int y = 0; y < band.height(); ++y) {
        const Rgba* shape = band.Row(y).data();
        const Rgba* grainRow = grain.Row(bottom + y).data();
        const std::span<Rgba> slushRow = slush.Row(bottom + y);
        const int width = static_cast<int>(std::min(band.Row(y).size(), slushRow.size()));
        const auto tint = [&](int x, int count) {
            const quad::Quad tinted =
                Tinted(quad::Load(grainRow + x, count), quad::Load(shape + x, count), added);
            quad::Save(tinted, slushRow.data() + x, count);
        };
        int x = 0;
        for (; x + quad::kPixels <= width; x += quad::kPixels) tint(x, quad::kPixels);
        if (x < width) tint(x, width - x);
    }
}

void FillCup::FinishCup() {
    StopFillingCup();
    SaveSlushFillData();
    slushyFlavorSlider->HandleUp();
    slushyFlavorSlider->EnableMove(false);
    SceneMessage("CupFull", {}, Receiver::Required);
}

}  // namespace playhouse
