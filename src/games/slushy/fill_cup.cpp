#include "games/slushy/fill_cup.h"

#include "framework/framework.h"

namespace playhouse {
namespace {

constexpr float kUnitsPerSecond = 25;
/// Less than this at the bottom of the cup is not worth a blend.
constexpr int kLeastUnitsToBlend = 4;

Rgba Tinted(Rgba grain, Color color, std::uint8_t alpha) {
    const Color sum = ToColor(grain) + color * (alpha / 255.f);
    Rgba pixel = ToRgba({Clamp01(sum.r), Clamp01(sum.g), Clamp01(sum.b)});
    pixel.a = alpha;
    return pixel;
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

    // The last band must still fit into the picture.
    fillStep = SlushiFillBW->height() / maxFillQuantity;
    maxFillQuantity -= AddSlushiAlpha->height() / fillStep;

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
    for (int y = 0; y < band.height(); ++y) {
        for (int x = 0; x < band.width(); ++x) {
            slush.At(x, bottom + y) = Tinted(grain.At(x, bottom + y), tmpCol, band.At(x, y).a);
        }
    }
}

void FillCup::FinishCup() {
    StopFillingCup();
    SaveSlushFillData();
    SceneMessage("CupFull", {}, Receiver::Required);
    slushyFlavorSlider->HandleUp();
    slushyFlavorSlider->EnableMove(false);
}

}  // namespace playhouse
