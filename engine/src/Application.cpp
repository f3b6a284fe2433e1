/*
 * Tracks the most recently constructed application for global access; getInstance() returns null
 * before construction and after that object is destroyed.
 */
#include "engine/Application.h"

namespace engine {

namespace {
Application* s_instance = nullptr;
}

Application::Application() { s_instance = this; }

Application::~Application() {
    if (s_instance == this) s_instance = nullptr;
}

Application* Application::getInstance() { return s_instance; }

Application::Platform Application::getTargetPlatform() const { return Platform::Linux; }

}  // namespace engine
