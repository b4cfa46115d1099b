#pragma once

#include "engine/math/MathUtils.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace Velora::Tidewatch::Content {

/// A boat's build against the classic hull: each factor scales one measure of it.
struct BoatProportions {
    float length = 1.0f;
    float beam = 1.0f;
    /// The cabin's length, on top of the boat's.
    float cabinLength = 1.0f;
    /// The cabin's height above the deck line.
    float cabinHeight = 1.0f;
};

/// The colours of one look of the player's boat; the skin store offers one boat per skin.
struct BoatSkin {
    /// Stable name of the skin, for the store and the save.
    std::string_view id;
    /// Topsides, the hull above the waterline.
    Engine::Color hull;
    /// The band along the gunwale and the transom.
    Engine::Color stripe;
    /// The hull below the chine.
    Engine::Color bottom;
    Engine::Color deck;
    Engine::Color cabin;
    Engine::Color roof;
    Engine::Color glass;
    /// Shown in the store.
    std::string_view name;
    /// Coins, or for a skin paid by videos the number of rewarded videos to watch; 0 is owned from the start.
    int32_t price = 0;
    bool paidByVideos = false;
    BoatProportions shape{};
};

/// The warm white-and-orange boat every player starts with.
inline constexpr BoatSkin CLASSIC_BOAT_SKIN{"classic",
                                            {0.97f, 0.95f, 0.90f, 1.0f},
                                            {1.00f, 0.55f, 0.15f, 1.0f},
                                            {0.93f, 0.42f, 0.14f, 1.0f},
                                            {0.97f, 0.93f, 0.85f, 1.0f},
                                            {0.98f, 0.97f, 0.94f, 1.0f},
                                            {1.00f, 0.50f, 0.12f, 1.0f},
                                            {0.20f, 0.38f, 0.55f, 1.0f},
                                            "Classic"};
/// White with a navy band and roof.
inline constexpr BoatSkin HARBOUR_BOAT_SKIN{"harbour",
                                            {0.96f, 0.97f, 0.98f, 1.0f},
                                            {0.16f, 0.25f, 0.52f, 1.0f},
                                            {0.14f, 0.20f, 0.40f, 1.0f},
                                            {0.88f, 0.92f, 0.96f, 1.0f},
                                            {0.97f, 0.97f, 0.97f, 1.0f},
                                            {0.18f, 0.30f, 0.60f, 1.0f},
                                            {0.18f, 0.30f, 0.45f, 1.0f},
                                            "Harbour",
                                            150};
/// A coral boat with a white band and a yellow roof, for a store prize.
inline constexpr BoatSkin SUNSET_BOAT_SKIN{"sunset",
                                           {0.96f, 0.46f, 0.36f, 1.0f},
                                           {0.98f, 0.96f, 0.92f, 1.0f},
                                           {0.55f, 0.20f, 0.22f, 1.0f},
                                           {0.98f, 0.66f, 0.52f, 1.0f},
                                           {0.99f, 0.92f, 0.80f, 1.0f},
                                           {0.98f, 0.78f, 0.25f, 1.0f},
                                           {0.25f, 0.30f, 0.45f, 1.0f},
                                           "Sunset",
                                           3,
                                           true};

/// A red tug with a black bottom and a cream wheelhouse.
inline constexpr BoatSkin TUG_BOAT_SKIN{"tug",
                                        {0.78f, 0.16f, 0.14f, 1.0f},
                                        {0.12f, 0.12f, 0.13f, 1.0f},
                                        {0.10f, 0.10f, 0.11f, 1.0f},
                                        {0.55f, 0.40f, 0.28f, 1.0f},
                                        {0.95f, 0.90f, 0.78f, 1.0f},
                                        {0.20f, 0.20f, 0.22f, 1.0f},
                                        {0.22f, 0.34f, 0.42f, 1.0f},
                                        "Tug",
                                        300,
                                        false,
                                        {0.90f, 1.08f, 0.70f, 1.20f}};
/// A racing yellow speedboat with a black band and a dark screen.
inline constexpr BoatSkin SPEEDBOAT_BOAT_SKIN{"speedboat",
                                              {0.99f, 0.83f, 0.16f, 1.0f},
                                              {0.08f, 0.08f, 0.10f, 1.0f},
                                              {0.20f, 0.20f, 0.24f, 1.0f},
                                              {0.30f, 0.30f, 0.34f, 1.0f},
                                              {0.99f, 0.86f, 0.30f, 1.0f},
                                              {0.08f, 0.08f, 0.10f, 1.0f},
                                              {0.10f, 0.14f, 0.20f, 1.0f},
                                              "Speedboat",
                                              500,
                                              false,
                                              {1.10f, 0.90f, 0.60f, 0.70f}};
/// Rescue orange all over with a white band.
inline constexpr BoatSkin LIFEBOAT_BOAT_SKIN{"lifeboat",
                                             {1.00f, 0.42f, 0.05f, 1.0f},
                                             {0.98f, 0.98f, 0.96f, 1.0f},
                                             {0.16f, 0.22f, 0.40f, 1.0f},
                                             {0.90f, 0.90f, 0.88f, 1.0f},
                                             {1.00f, 0.50f, 0.10f, 1.0f},
                                             {0.98f, 0.98f, 0.96f, 1.0f},
                                             {0.20f, 0.36f, 0.52f, 1.0f},
                                             "Lifeboat",
                                             5,
                                             true,
                                             {0.95f, 1.05f, 1.20f, 0.90f}};
/// Sea green hulls with a teak deck and a white cabin.
inline constexpr BoatSkin CATAMARAN_BOAT_SKIN{"catamaran",
                                              {0.20f, 0.66f, 0.60f, 1.0f},
                                              {0.96f, 0.97f, 0.95f, 1.0f},
                                              {0.10f, 0.36f, 0.40f, 1.0f},
                                              {0.72f, 0.52f, 0.32f, 1.0f},
                                              {0.97f, 0.98f, 0.96f, 1.0f},
                                              {0.16f, 0.56f, 0.52f, 1.0f},
                                              {0.22f, 0.40f, 0.52f, 1.0f},
                                              "Catamaran",
                                              800,
                                              false,
                                              {1.00f, 1.10f, 1.10f, 0.80f}};
/// A grey hovercraft with a black skirt and a red roof.
inline constexpr BoatSkin HOVERCRAFT_BOAT_SKIN{"hovercraft",
                                               {0.62f, 0.66f, 0.70f, 1.0f},
                                               {0.86f, 0.18f, 0.18f, 1.0f},
                                               {0.14f, 0.14f, 0.16f, 1.0f},
                                               {0.46f, 0.50f, 0.54f, 1.0f},
                                               {0.84f, 0.86f, 0.88f, 1.0f},
                                               {0.86f, 0.18f, 0.18f, 1.0f},
                                               {0.18f, 0.26f, 0.36f, 1.0f},
                                               "Hovercraft",
                                               1200,
                                               false,
                                               {0.92f, 1.10f, 1.25f, 0.85f}};
/// A tarred pirate sloop with a blood-red band and a weathered cabin.
inline constexpr BoatSkin PIRATE_SLOOP_BOAT_SKIN{"pirate_sloop",
                                                 {0.24f, 0.16f, 0.12f, 1.0f},
                                                 {0.62f, 0.10f, 0.10f, 1.0f},
                                                 {0.12f, 0.09f, 0.08f, 1.0f},
                                                 {0.58f, 0.42f, 0.26f, 1.0f},
                                                 {0.44f, 0.32f, 0.22f, 1.0f},
                                                 {0.10f, 0.09f, 0.09f, 1.0f},
                                                 {0.85f, 0.70f, 0.30f, 1.0f},
                                                 "Pirate Sloop",
                                                 8,
                                                 true,
                                                 {1.08f, 0.92f, 0.55f, 1.15f}};

/// Every authored boat skin, the starting one first, in store order.
inline constexpr std::array<BoatSkin, 9> BOAT_SKINS{
    CLASSIC_BOAT_SKIN,  HARBOUR_BOAT_SKIN,   SUNSET_BOAT_SKIN,     TUG_BOAT_SKIN,         SPEEDBOAT_BOAT_SKIN,
    LIFEBOAT_BOAT_SKIN, CATAMARAN_BOAT_SKIN, HOVERCRAFT_BOAT_SKIN, PIRATE_SLOOP_BOAT_SKIN};

} // namespace Velora::Tidewatch::Content
