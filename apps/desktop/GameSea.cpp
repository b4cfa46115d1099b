/*
 * Fills the engine's sea style from the game's shared colour and wave constants, so the look is
 * changed there and not here.
 */
#include "apps/desktop/GameSea.h"

#include "content/art/SeaColours.h"

Engine::SeaStyle GameSea() {
    using Colours = Velora::Tidewatch::Content::SeaColours;
    Engine::SeaStyle sea;
    sea.deep = Colours::SEA_DEEP;
    sea.shallow = Colours::SEA;
    sea.foam = Colours::FOAM;
    sea.waveHeight = Colours::WAVE_HEIGHT;
    sea.level = Colours::WATER_LEVEL;
    sea.foamStart = Colours::FOAM_START;
    sea.foamEnd = Colours::FOAM_END;
    return sea;
}
