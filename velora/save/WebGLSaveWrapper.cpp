/*
 * Passes each call straight to Serializer with the binary type, on the calling thread.
 */
#include "velora/save/WebGLSaveWrapper.h"

#include "velora/save/Serializer.h"

namespace Velora {

GlobalSave WebGLSaveWrapper::Load(std::string_view fileName) {
    // The false turns off the missing-file warning; lastLoadFoundDamage is cleared first, so an
    // earlier load's result does not linger.
    return Serializer::DeserializeFromPDP<GlobalSave>(fileName, Serializer::SerializeType::Binary, false,
                                                      lastLoadFoundDamage);
}

bool WebGLSaveWrapper::Save(const GlobalSave& globalSave, std::string_view fileName) {
    return Serializer::SerializeToPDP(globalSave, fileName, Serializer::SerializeType::Binary);
}

void WebGLSaveWrapper::Delete(std::string_view fileName) {
    Serializer::DeleteFileAtPDP(fileName);
}

} // namespace Velora
