/*
 * Passes loads, saves and deletes straight to Serializer in its binary format. The one thing kept
 * between calls is the damage flag, which Load hands over as an output for the caller to query
 * afterwards.
 */
#include "velora/save/DefaultSaveWrapper.h"

#include "velora/save/Serializer.h"

namespace Velora {

GlobalSave DefaultSaveWrapper::Load(std::string_view fileName) {
    return Serializer::DeserializeFromPDP<GlobalSave>(fileName, Serializer::SerializeType::Binary, false,
                                                      lastLoadFoundDamage);
}

bool DefaultSaveWrapper::Save(const GlobalSave& globalSave, std::string_view fileName) {
    return Serializer::SerializeToPDP(globalSave, fileName, Serializer::SerializeType::Binary);
}

void DefaultSaveWrapper::Delete(std::string_view fileName) {
    Serializer::DeleteFileAtPDP(fileName);
}

} // namespace Velora
