// Engine registries for components the engine itself walks each frame
// (drawing, animation, particles, canvases, buttons).
#include "engine/Engine.h"
#include "engine/render/Canvas.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Rendering.h"
#include "engine/time/Animation.h"

namespace engine {

void SpriteRenderer::Registration(bool on) {
    Engine::Get().Track(this, on);
}
void TextLabel::Registration(bool on) {
    Engine::Get().Track(this, on);
}
void Image::Registration(bool on) {
    Engine::Get().Track(this, on);
}
void ParticleSystem::Registration(bool on) {
    Engine::Get().Track(this, on);
}
void Animation::Registration(bool on) {
    Engine::Get().Track(this, on);
}
void Canvas::Registration(bool on) {
    Engine::Get().Track(this, on);
}
void Button::Registration(bool on) {
    Engine::Get().Track(this, on);
}

}  // namespace engine
