#include "backend/sdl/SdlBackend.h"

namespace backend {

std::unique_ptr<engine::Backend> CreateSdlBackend(const SdlOptions&, std::string& error) {
    error = "this build has no window front end yet";
    return nullptr;
}

}  // namespace backend
