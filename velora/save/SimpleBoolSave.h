#pragma once

#include "velora/save/ISaveObject.h"

namespace Velora {

/// A ready-made save object holding one bool value.
class SimpleBoolSave final : public ISaveObject {
public:
    /// The stored value.
    bool Value() const { return value; }
    /// Replaces the stored value; the owner marks the save as required.
    void SetValue(bool newValue) { value = newValue; }

    /// Nothing to copy: the value is its own stored field.
    void Flush() override {}
    /// {"value":...}
    void ToJson(Engine::JsonWriter& writer) const override;
    /// Takes "value" when it holds the right type.
    void FromJson(const Engine::JsonReader& reader) override;

private:
    bool value = false;
};

} // namespace Velora
