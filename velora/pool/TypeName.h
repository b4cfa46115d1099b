#pragma once

#include <string>
#include <typeinfo>

namespace Velora {

/// The readable name of a type ("Velora::Tidewatch::CoinBehaviour"), for log messages.
std::string DemangledTypeName(const std::type_info& type);

/// The readable name of T.
template <class T> std::string TypeName() {
    return DemangledTypeName(typeid(T));
}

} // namespace Velora
