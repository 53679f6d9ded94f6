#pragma once

#include <vector>

#include "games/common/knife.h"

namespace playhouse {

/// Fruit after fruit flies in, and the player slices each, stroke by stroke. A potato is a fruit here.
///
/// One object plays every fruit. It has one child for its body and three for each stroke n, counted from 1: a
/// slice and the markers "KnifeStartPos<n>" and "KnifeEndPos<n>". Its animator shows it whole in "Default",
/// and as stroke n leaves it in "cut<n>".
class CuttingBoard : public Component {
public:
    Ref<Knife> knife;
    Ref<Object> fruitCutPosition;
    Ref<Object> fruitHidePosition;
    /// A stroke is done when the knife is this close above its end marker, in world units.
    float cutMargin = 0.05f;

    // For the scene's sounds, hints and ending.
    Actions onFruitFlyingIn;
    Actions onKnifeMoved;
    Actions onCut;
    Actions onAllCut;  ///< The last fruit has flown off.

    /// Brings in the first of `count` fruits, from where it stands, and then the knife. It ends about when
    /// the first stroke can be made; the board does the rest by itself.
    Routine Serve(Ref<Object> fruit, int count);

    /// Whether the knife is waiting for the player's stroke.
    bool armed() const { return bMoveKnife; }

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void FindStrokes();
    void MoveKnife(float mousePosY);
    void Cut();
    void Arm();
    void SetArmed(bool armed);

    Routine ShowFruit();
    Routine HideFruit();
    Routine SetKnifeToStartPosition();
    Routine CarryKnifeToStroke();
    Routine ChangeFruit();

    Object& StrokeStart(int stroke) const { return *KnifeStartPosition.at(stroke - 1); }
    Object& StrokeEnd(int stroke) const { return *KnifeEndPosition.at(stroke - 1); }

    Ref<Object> Fruit;
    Ref<Animator> animFruit;
    Vec2 fruitStartPos{0};
    int fruitNo = 1;
    int fruitCount_ = 1;

    std::vector<Ref<Object>> KnifeStartPosition;
    std::vector<Ref<Object>> KnifeEndPosition;
    int cutNo = 1;
    int maxCuts = 1;

    Ref<Object> startParent;
    bool bMoveKnife = false;
    Vec2 startPos{0};
    Vec2 endPos{0};
    float deltaPosY = 1;
    Vec2 knifeCurrentPos{0};      ///< Where the knife is drawn towards.
    bool strokeThrough_ = false;  ///< The finger has taken it to the end of the stroke.
};

}  // namespace playhouse
