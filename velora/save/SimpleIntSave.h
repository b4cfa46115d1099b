#pragma once

#include "velora/save/ISaveObject.h"

#include <cstdint>

namespace Velora {

/// A ready-made save object holding one 32-bit integer value.
class SimpleIntSave final : public ISaveObject {
public:
    /// The stored value.
    int32_t Value() const { return value; }
    /// Replaces the stored value; the owner marks the save as required.
    void SetValue(int32_t newValue) { value = newValue; }

    /// Nothing to copy: the value is its own stored field.
    void Flush() override {}
    /// {"value":...}
    void ToJson(Engine::JsonWriter& writer) const override;
    /// Takes "value" when it holds the right type.
    void FromJson(const Engine::JsonReader& reader) override;

private:
    int32_t value = 0;
};

} // namespace Velora
