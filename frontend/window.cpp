/*
 * Shows a world in an SDL window and feeds the window's events back to it. pumpEvents() turns SDL
 * events into pointer, key and app-state calls. draw() paints the world and the ads into an
 * off-screen texture, then scales that into the window. The first draw() also sets the renderer's
 * logical size, which SDL uses to map mouse positions into scene pixels, so draw once before
 * relying on pointer input. saveScreenshot() reads back the texture that the last draw() filled.
 */
#include "frontend/window.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <iostream>

#include "engine/ads/desktop_ads.h"
#include "engine/input/input.h"
#include "frontend/painter.h"
#include "frontend/sound.h"

namespace frontend {

struct Window::Impl {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* frame = nullptr;  // the scene at world.screen()'s size, scaled into the window
    int frameW = 0, frameH = 0;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<Sound> sound;
    engine::ads::DesktopAds* ads = nullptr;
    bool sdl = false, ttf = false, img = false;
    bool closed = false;
    bool drawn = false;
    bool swallowPress = false;  // a press taken by the ads overlay: its move and release are not the game's
    std::string error;

    // The painter was built on the renderer, so it goes first; the SDL objects follow in reverse
    // order of creation. The flags keep a half-finished open() from quitting a library that never
    // started.
    ~Impl() {
        painter.reset();
        sound.reset();
        if (frame) SDL_DestroyTexture(frame);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        if (img) IMG_Quit();
        if (ttf) TTF_Quit();
        if (sdl) SDL_Quit();
    }

    // Returns false so that callers can write return m.fail(...). The error text stays until the
    // next failure replaces it.
    bool fail(const std::string& what) {
        error = what;
        std::cerr << "frontend: " << what << "\n";
        return false;
    }
};

Window::Window() : impl_(std::make_unique<Impl>()) {}
Window::~Window() = default;

bool Window::open(int width, int height, const std::string& title) {
    Impl& m = *impl_;
    if (m.window) return true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        return m.fail(std::string("no display, cannot open a window: ") + SDL_GetError());
    // Set before the driver check below, so that a refused driver still ends in SDL_Quit().
    m.sdl = true;
    // Without a display SDL falls back to its off-screen or dummy driver; that is no window to play
    // in, unless it was asked for by name (SDL_VIDEODRIVER).
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    std::string d = driver ? driver : "";
    if ((d == "offscreen" || d == "dummy") && !(asked && d == asked))
        return m.fail("no display (DISPLAY is not set), cannot open a window");
    // SDL reads this hint when a texture is created, so it has to be set before draw() makes the
    // frame.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    m.window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                SDL_WINDOW_RESIZABLE);
    if (!m.window) return m.fail(std::string("cannot open a window: ") + SDL_GetError());
    m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    // Machines without an accelerated driver still get a window through the software renderer.
    if (!m.renderer) m.renderer = SDL_CreateRenderer(m.window, -1, SDL_RENDERER_SOFTWARE);
    if (!m.renderer) return m.fail(std::string("cannot create a renderer: ") + SDL_GetError());
    // Missing fonts are not fatal: the window opens and only text is lost.
    if (TTF_Init() == 0)
        m.ttf = true;
    else
        std::cerr << "frontend: no text drawing: " << TTF_GetError() << "\n";
    m.img = (IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG) & IMG_INIT_PNG) != 0;
    m.painter = std::make_unique<Painter>(m.renderer);
    m.sound = std::make_unique<Sound>();
    return true;
}

bool Window::isOpen() const {
    return impl_->window != nullptr;
}
const std::string& Window::error() const {
    return impl_->error;
}
void Window::setAds(engine::ads::DesktopAds* ads) {
    impl_->ads = ads;
}
bool Window::shouldClose() const {
    return impl_->closed;
}

void Window::pumpEvents(engine::World& world) {
    Impl& m = *impl_;
    if (!m.window) return;
    engine::InputSystem* input = world.system<engine::InputSystem>();
    const int h = world.screen().height;
    // SDL counts y down from the top and the input module counts it up from the bottom: with h =
    // 720, y = 620 becomes 100.
    auto screen = [h](int x, int y) {
        return engine::Vector2{static_cast<float>(x), static_cast<float>(h - y)};
    };
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                m.closed = true;
                break;
            case SDL_WINDOWEVENT:
                if (e.window.event == SDL_WINDOWEVENT_CLOSE)
                    m.closed = true;
                else if (m.ads && e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
                    m.ads->setAppState(engine::ads::AppState::Background);
                else if (m.ads && e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
                    m.ads->setAppState(engine::ads::AppState::Foreground);
                break;
            case SDL_MOUSEBUTTONDOWN: {
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // Checked before the banner, so a full-screen ad takes a left press anywhere in
                // the window, the banner's strip included.
                if (m.ads && m.ads->fullScreen()) {
                    m.ads->clickFullScreen();
                    m.swallowPress = true;
                    break;
                }
                SDL_Point p{e.button.x, e.button.y};
                SDL_Rect banner = Painter::bannerRect(world.screen().width, h);
                if (m.ads && m.ads->bannerVisible() && SDL_PointInRect(&p, &banner)) {
                    m.swallowPress = true;
                    break;
                }
                if (input) input->pointerDown(screen(e.button.x, e.button.y));
                break;
            }
            case SDL_MOUSEMOTION:
                if (input && !m.swallowPress) input->pointerMove(screen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button != SDL_BUTTON_LEFT) break;
                // Ends the swallowed press. Without this the game would get a pointerUp() with no
                // pointerDown() before it.
                if (m.swallowPress) {
                    m.swallowPress = false;
                    break;
                }
                if (input) input->pointerUp(screen(e.button.x, e.button.y));
                break;
            case SDL_KEYDOWN:
                // Repeats are dropped, so holding the key down gives one keyDown().
                if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) &&
                    input)
                    input->keyDown(engine::KeyCode::Escape);
                break;
            case SDL_KEYUP:
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && input)
                    input->keyUp(engine::KeyCode::Escape);
                break;
            default:
                break;
        }
    }
}

void Window::draw(engine::World& world) {
    Impl& m = *impl_;
    if (!m.window) return;
    int w = std::max(1, world.screen().width), h = std::max(1, world.screen().height);
    // frameW and frameH start at 0 while w and h are at least 1, so the first draw() comes through
    // here; later ones do so only when the screen size changes.
    if (w != m.frameW || h != m.frameH) {
        if (m.frame) SDL_DestroyTexture(m.frame);
        m.frame = nullptr;
        // If the texture cannot be made, frame stays null and the painter draws straight to the
        // window.
        if (SDL_RenderTargetSupported(m.renderer))
            m.frame = SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        m.frameW = w;
        m.frameH = h;
        // In a 1000 x 700 window a 1280 x 720 scene is scaled by 1000 / 1280 = 0.78, about 562
        // pixels high, with bars of about 69 above and below.
        SDL_RenderSetLogicalSize(m.renderer, w, h);
        m.painter->setFrameSize(w, h);
    }
    if (m.frame) SDL_SetRenderTarget(m.renderer, m.frame);
    m.painter->paint(world);
    // Painted after the world so that the overlay lies on top, and ticked first so that it shows
    // the state after this frame's time.
    if (m.ads) {
        m.ads->tick(world.time().unscaledDeltaTime);
        m.painter->paintAds(*m.ads, w, h);
    }
    m.sound->sync(world);
    if (m.frame) {
        SDL_SetRenderTarget(m.renderer, nullptr);
        // The clear covers the whole window and so gives the letterbox bars their black.
        SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
        SDL_RenderClear(m.renderer);
        SDL_RenderCopy(m.renderer, m.frame, nullptr, nullptr);
    }
    SDL_RenderPresent(m.renderer);
    m.drawn = true;
}

bool Window::saveScreenshot(const std::string& path) {
    Impl& m = *impl_;
    if (!m.window) return m.fail("no window to take a screenshot of");
    if (!m.drawn) return m.fail("no frame drawn yet, no screenshot");
    int w = m.frameW, h = m.frameH;
    if (!m.frame) SDL_GetRendererOutputSize(m.renderer, &w, &h);
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return m.fail(std::string("screenshot: ") + SDL_GetError());
    // SDL reads pixels from the current render target, so the frame is bound for the read and
    // unbound again for the next present.
    if (m.frame) SDL_SetRenderTarget(m.renderer, m.frame);
    int read = SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, s->pixels, s->pitch);
    if (m.frame) SDL_SetRenderTarget(m.renderer, nullptr);
    bool ok = read == 0 && IMG_SavePNG(s, path.c_str()) == 0;
    // The read is SDL's and the save is SDL_image's, so the reason comes from whichever step
    // failed.
    std::string why = read != 0 ? SDL_GetError() : IMG_GetError();
    SDL_FreeSurface(s);
    if (!ok) return m.fail("screenshot " + path + ": " + why);
    return true;
}

}  // namespace frontend
