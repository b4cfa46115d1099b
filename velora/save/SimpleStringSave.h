#pragma once

#include "velora/save/ISaveObject.h"

#include <string>
#include <utility>

namespace Velora {

/// A ready-made save object holding one string value.
class SimpleStringSave final : public ISaveObject {
public:
    /// The stored value.
    const std::string& Value() const { return value; }
    /// Replaces the stored value; the owner marks the save as required.
    void SetValue(std::string newValue) { value = std::move(newValue); }

    /// Nothing to copy: the value is its own stored field.
    void Flush() override {}
    /// {"value":...}
    void ToJson(Engine::JsonWriter& writer) const override;
    /// Takes "value" when it holds the right type.
    void FromJson(const Engine::JsonReader& reader) override;

private:
    std::string value;
};

} // namespace Velora
