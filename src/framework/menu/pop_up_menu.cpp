/*
 * Ties popup animations to the blocking of taps: starting one blocks them, and the event at its
 * end lifts the block. `Menu` works by triggers and switches itself off once closed, while
 * `FigerMenu` follows a bool.
 */
#include "framework/menu/pop_up_menu.h"

#include "framework/input/block_clicks.h"

namespace playhouse {

PopUpPanel::PopUpPanel() {
    Answers("ResetObject", &PopUpPanel::ResetObject);
}

void PopUpPanel::DisableObject(const std::string& name) {
    if (const Ref<Object> found = Find(name)) found->SetActive(false);
}

Menu::Menu() {
    Answers("MenuOpened", &Menu::MenuOpened);
    Answers("MenuClosed", &Menu::MenuClosed);
}

void Menu::Animate(std::string_view trigger, std::string_view opposite) {
    // An inactive popup would play nothing, and no event would come to lift the block.
    if (!object().active()) return;
    _animtor().SetTrigger(trigger);
    // A trigger still waiting from before would play the opposite animation afterwards.
    _animtor().ResetTrigger(opposite);
    BlockTaps();
}

void Menu::MenuOpened() {
    UnblockTaps();
}

void Menu::MenuClosed() {
    UnblockTaps();
    ResetObject();
}

FigerMenu::FigerMenu() {
    Answers("MenuOpened", &FigerMenu::EndPopIn);
}

void FigerMenu::SetOpen(bool open) {
    if (open && !IsOpen() && !std::exchange(poppingIn_, true)) BlockTaps();
    // Closed halfway through its pop-in, it never reaches the event that would lift the block.
    if (!open) EndPopIn();
    _animtor().SetBool("IsOpen", open);
}

void FigerMenu::EndPopIn() {
    // The flag lets one block be lifted once, though the event, a closing and `OnDisable` all come
    // here.
    if (std::exchange(poppingIn_, false)) UnblockTaps();
}

void CoverScene() {
    Pointers().CancelStrokes();
}

}  // namespace playhouse
