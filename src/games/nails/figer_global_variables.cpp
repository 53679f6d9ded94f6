/*
 * Derives a group's lock key from its name, and clears the hand's shared state, either the nails
 * alone or nearly all of it.
 */
#include "games/nails/figer_global_variables.h"

#include <cctype>

namespace playhouse {

std::string ContentDataAsset::key() const {
    std::string lower = name;
    // tolower is undefined for negative values, which a plain char can hold, hence the inner cast.
    for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return lower;
}

void NailSalon::ClearNails() {
    nailTextures = {};
    nailDecoDataPerFinger = {};
}

void NailSalon::ResetVariables() {
    ClearNails();
    currentNailShape = 0;
    savedRings = {};
    handTattooData.clear();
    currentBracelet = {};
}

void FigerGlobalVariables::OnCreate() {
    object().KeepAcrossScenes();
    Logs().enabled = false;
}

}  // namespace playhouse
