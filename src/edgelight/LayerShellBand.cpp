// SPDX-License-Identifier: MIT
#include "edgelight/LayerShellBand.h"

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <vector>

#ifdef LUMIVAR_HAS_WAYLAND
#include <cstring>
#include <qpa/qplatformnativeinterface.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>

#include "wlr-layer-shell-unstable-v1-client-protocol.h"
#endif

#include "desktop/DisplayAwakeWayland.h"
#include "platform/Basic.h"
#include "platform/WindowSystem.h"

namespace edgelight {

#ifdef LUMIVAR_HAS_WAYLAND

namespace {
QPlatformNativeInterface* nativeInterface()
{
    if (!platform::RunsOnWayland())
        return nullptr;
    return QGuiApplication::platformNativeInterface();
}

struct Globals {
    wl_compositor* compositor = nullptr;
    wl_shm* shm = nullptr;
    zwlr_layer_shell_v1* shell = nullptr;
};

template <typename Proxy>
void bindOnce(Proxy*& proxy, wl_registry* registry, uint32_t name, const wl_interface* interface)
{
    if (!proxy)
        proxy = static_cast<Proxy*>(wl_registry_bind(registry, name, interface, 1));
}

void announced(void* data, wl_registry* registry, uint32_t name, const char* interface,
               uint32_t /*version*/)
{
    auto* globals = static_cast<Globals*>(data);
    if (std::strcmp(interface, wl_compositor_interface.name) == 0)
        bindOnce(globals->compositor, registry, name, &wl_compositor_interface);
    else if (std::strcmp(interface, wl_shm_interface.name) == 0)
        bindOnce(globals->shm, registry, name, &wl_shm_interface);
    else if (std::strcmp(interface, zwlr_layer_shell_v1_interface.name) == 0)
        bindOnce(globals->shell, registry, name, &zwlr_layer_shell_v1_interface);
}

void withdrawn(void* /*data*/, wl_registry* /*registry*/, uint32_t /*name*/) {}

const wl_registry_listener kRegistryListener = {announced, withdrawn};

// A shared-memory buffer the compositor reads a strip from; busy from its attaching until the
// compositor releases it.
struct ShmBuffer {
    ShmBuffer(wl_shm* shm, QSize pixels)
        : size(pixels), bytes(size_t(pixels.width()) * 4 * size_t(pixels.height()))
    {
        const int fd = memfd_create("lumivar-edge-light", MFD_CLOEXEC);
        if (fd < 0)
            return;
        if (ftruncate(fd, off_t(bytes)) == 0) {
            void* mapped = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
            if (mapped != MAP_FAILED) {
                data = mapped;
                wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(bytes));
                buffer = wl_shm_pool_create_buffer(pool, 0, size.width(), size.height(),
                                                   size.width() * 4, WL_SHM_FORMAT_ARGB8888);
                wl_shm_pool_destroy(pool);
                wl_buffer_add_listener(buffer, &kListener, this);
            }
        }
        close(fd);
    }
    ~ShmBuffer()
    {
        if (buffer)
            wl_buffer_destroy(buffer);
        if (data)
            munmap(data, bytes);
    }
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    static void released(void* data, wl_buffer* /*buffer*/)
    {
        static_cast<ShmBuffer*>(data)->busy = false;
    }
    static constexpr wl_buffer_listener kListener = {released};

    QSize size;
    size_t bytes;
    void* data = nullptr;
    wl_buffer* buffer = nullptr;
    bool busy = false;
};
} // namespace

struct LayerShellBand::Connection {
    // The globals on Qt's connection, bound on a queue of their own, then handed to Qt's queue: the
    // band's events are dispatched with Qt's own. nullptr off Wayland or where the compositor lacks
    // one.
    static std::unique_ptr<Connection> open()
    {
        QPlatformNativeInterface* native = nativeInterface();
        auto* display = native ? static_cast<wl_display*>(native->nativeResourceForIntegration(
                                     QByteArrayLiteral("wl_display")))
                               : nullptr;
        if (!display)
            return nullptr;
        wl_event_queue* queue = wl_display_create_queue(display);
        auto connection = std::make_unique<Connection>();
        connection->display = display;
        const bool answered =
            desktop::ReadWaylandGlobals(display, queue, &kRegistryListener, &connection->globals);
        for (wl_proxy* proxy : connection->proxies())
            wl_proxy_set_queue(proxy, nullptr);
        wl_event_queue_destroy(queue);
        const Globals& g = connection->globals;
        if (!answered || !g.compositor || !g.shm || !g.shell)
            return nullptr;
        return connection;
    }

    ~Connection()
    {
        for (wl_proxy* proxy : proxies())
            wl_proxy_destroy(proxy);
        if (display)
            wl_display_flush(display);
    }

    std::vector<wl_proxy*> proxies() const
    {
        std::vector<wl_proxy*> bound;
        for (void* proxy : {static_cast<void*>(globals.compositor), static_cast<void*>(globals.shm),
                            static_cast<void*>(globals.shell)}) {
            if (proxy)
                bound.push_back(static_cast<wl_proxy*>(proxy));
        }
        return bound;
    }

    wl_display* display = nullptr;
    Globals globals;
};

struct LayerShellBand::Strip {
    LayerShellBand* owner = nullptr;
    QRect rect;          // in the screen's coordinates
    uint32_t anchor = 0; // the edge
    int zone = -1;       // the exclusive zone asked for
    wl_surface* surface = nullptr;
    zwlr_layer_surface_v1* layer = nullptr;
    QSize configured;
    bool drawn = false;
    std::vector<std::unique_ptr<ShmBuffer>> buffers;

    ~Strip()
    {
        if (layer)
            zwlr_layer_surface_v1_destroy(layer);
        if (surface)
            wl_surface_destroy(surface);
    }
};

namespace {
void configure(void* data, zwlr_layer_surface_v1* /*layer*/, uint32_t serial, uint32_t width,
               uint32_t height)
{
    auto* strip = static_cast<LayerShellBand::Strip*>(data);
    strip->configured = QSize(int(width), int(height));
    strip->owner->stripConfigured(*strip, serial);
}

void closedByCompositor(void* data, zwlr_layer_surface_v1* /*layer*/)
{
    static_cast<LayerShellBand::Strip*>(data)->owner->stripClosed();
}

const zwlr_layer_surface_v1_listener kLayerListener = {configure, closedByCompositor};
} // namespace

#else

struct LayerShellBand::Connection {
    static std::unique_ptr<Connection> open() { return nullptr; }
};
struct LayerShellBand::Strip {
    QSize configured;
    bool drawn = false;
};

#endif

LayerShellBand::LayerShellBand() : m_connection(Connection::open())
{
    placeOn(nullptr);
    connect(qApp, &QGuiApplication::screenRemoved, this, [this](QScreen* leaving) {
        if (leaving == m_screen)
            placeOn(nullptr);
    });
}

LayerShellBand::~LayerShellBand()
{
    destroyStrips();
}

bool LayerShellBand::available()
{
    return Connection::open() != nullptr;
}

void LayerShellBand::placeOn(QScreen* screen)
{
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen == m_screen && m_screenWatch)
        return;
    disconnect(m_screenWatch);
    m_screen = screen;
    if (screen) {
        m_screenWatch = connect(screen, &QScreen::geometryChanged, this, [this] {
            layOut();
            rebuild();
        });
    }
    layOut();
    rebuild();
}

void LayerShellBand::setShape(Shape shape)
{
    if (shape == m_shape)
        return;
    m_shape = shape;
    layOut();
    rebuild();
}

void LayerShellBand::setLight(const QColor& left, const QColor& right, double split)
{
    split = std::clamp(split, 0.0, 1.0);
    if (left == m_left && right == m_right && split == m_split)
        return;
    m_left = left;
    m_right = right;
    m_split = split;
    redraw();
}

int LayerShellBand::splitColumn() const
{
    return int(platform::Round(m_band.outer.width() * m_split));
}

void LayerShellBand::setKeepClear(bool keepClear)
{
    if (keepClear == m_keepClear)
        return;
    m_keepClear = keepClear;
    rebuild();
}

void LayerShellBand::show()
{
    if (m_visible)
        return;
    m_visible = true;
    rebuild();
}

void LayerShellBand::hide()
{
    if (!m_visible)
        return;
    m_visible = false;
    destroyStrips();
}

bool LayerShellBand::isShown() const
{
    if (!m_visible || m_strips.empty())
        return false;
    return std::all_of(m_strips.begin(), m_strips.end(),
                       [](const std::unique_ptr<Strip>& strip) { return strip->drawn; });
}

QList<QSize> LayerShellBand::configuredSizes() const
{
    QList<QSize> sizes;
    for (const std::unique_ptr<Strip>& strip : m_strips)
        sizes << strip->configured;
    return sizes;
}

void LayerShellBand::layOut()
{
    m_band = Band(m_screen ? m_screen->geometry().size() : QSize(), m_shape);
}

void LayerShellBand::destroyStrips()
{
    m_strips.clear();
    m_announced = false;
    flush();
}

#ifdef LUMIVAR_HAS_WAYLAND

void LayerShellBand::rebuild()
{
    destroyStrips();
    if (!m_visible || !m_connection || !m_screen || m_band.width <= 0)
        return;
    QPlatformNativeInterface* native = nativeInterface();
    auto* output = native ? static_cast<wl_output*>(native->nativeResourceForScreen(
                                QByteArrayLiteral("output"), m_screen))
                          : nullptr;
    if (!output)
        return;
    const int width = m_band.outer.width();
    const int height = m_band.outer.height();
    const int band = m_band.width;
    // The strips along the top and the bottom reach as far as the rounded inner corners.
    const int reach = band + m_band.radius;
    struct Layout {
        QRect rect;
        uint32_t anchor;
    };
    std::vector<Layout> layouts;
    int sideTop = 0;
    if (m_shape.edges == Edges::All) {
        layouts.push_back({QRect(0, 0, width, reach), ZWLR_LAYER_SURFACE_V1_ANCHOR_TOP});
        layouts.push_back(
            {QRect(0, height - reach, width, reach), ZWLR_LAYER_SURFACE_V1_ANCHOR_BOTTOM});
        sideTop = reach;
    }
    const int sideHeight = height - 2 * sideTop;
    if (sideHeight > 0) {
        layouts.push_back({QRect(0, sideTop, band, sideHeight), ZWLR_LAYER_SURFACE_V1_ANCHOR_LEFT});
        layouts.push_back(
            {QRect(width - band, sideTop, band, sideHeight), ZWLR_LAYER_SURFACE_V1_ANCHOR_RIGHT});
    }
    const Globals& globals = m_connection->globals;
    for (const Layout& layout : layouts) {
        auto strip = std::make_unique<Strip>();
        strip->owner = this;
        strip->rect = layout.rect;
        strip->anchor = layout.anchor;
        // Reserved, the band keeps the windows inside it; otherwise it lies over the panels too,
        // whatever they reserve. Each strip is anchored to its one edge and centred along it, so
        // the side strips land between the top and bottom ones either way.
        strip->zone = m_keepClear ? band : -1;
        strip->surface = wl_compositor_create_surface(globals.compositor);
        wl_region* nothing = wl_compositor_create_region(globals.compositor);
        wl_surface_set_input_region(strip->surface, nothing); // clicks go to the windows below
        wl_region_destroy(nothing);
        strip->layer = zwlr_layer_shell_v1_get_layer_surface(globals.shell, strip->surface, output,
                                                             ZWLR_LAYER_SHELL_V1_LAYER_OVERLAY,
                                                             "lumivar-edge-light");
        zwlr_layer_surface_v1_add_listener(strip->layer, &kLayerListener, strip.get());
        zwlr_layer_surface_v1_set_size(strip->layer, uint32_t(layout.rect.width()),
                                       uint32_t(layout.rect.height()));
        zwlr_layer_surface_v1_set_anchor(strip->layer, layout.anchor);
        zwlr_layer_surface_v1_set_exclusive_zone(strip->layer, strip->zone);
        zwlr_layer_surface_v1_set_keyboard_interactivity(strip->layer, 0);
        wl_surface_commit(strip->surface); // without a buffer: the compositor configures it
        m_strips.push_back(std::move(strip));
    }
    flush();
}

void LayerShellBand::stripConfigured(Strip& strip, unsigned serial)
{
    zwlr_layer_surface_v1_ack_configure(strip.layer, serial);
    draw(strip);
    flush();
    if (!m_announced && isShown()) {
        m_announced = true;
        emit shown();
    }
}

void LayerShellBand::stripClosed()
{
    // Destroying the strips here would free the one whose event this is: after it returns.
    QMetaObject::invokeMethod(
        this,
        [this] {
            hide();
            emit closed();
        },
        Qt::QueuedConnection);
}

void LayerShellBand::redraw()
{
    for (const std::unique_ptr<Strip>& strip : m_strips) {
        if (strip->drawn)
            draw(*strip);
    }
    flush();
}

void LayerShellBand::draw(Strip& strip)
{
    const QSize size = strip.rect.size();
    ShmBuffer* free = nullptr;
    for (const std::unique_ptr<ShmBuffer>& buffer : strip.buffers) {
        if (!buffer->busy && buffer->size == size)
            free = buffer.get();
    }
    if (!free) {
        strip.buffers.push_back(std::make_unique<ShmBuffer>(m_connection->globals.shm, size));
        free = strip.buffers.back().get();
        if (!free->buffer) {
            strip.buffers.pop_back();
            return; // out of memory: the strip stays as it was
        }
    }
    // wl_shm's ARGB8888 is premultiplied, in the byte order QImage's ARGB32 has in memory.
    QImage image(static_cast<uchar*>(free->data), size.width(), size.height(), size.width() * 4,
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(-strip.rect.topLeft());
        const int split = splitColumn();
        const int height = m_band.outer.height();
        painter.setClipRect(QRect(0, 0, split, height));
        painter.fillPath(m_band.lit, m_left);
        painter.setClipRect(QRect(split, 0, m_band.outer.width() - split, height));
        painter.fillPath(m_band.lit, m_right);
    }
    wl_surface_attach(strip.surface, free->buffer, 0, 0);
    wl_surface_damage(strip.surface, 0, 0, size.width(), size.height());
    wl_surface_commit(strip.surface);
    free->busy = true;
    strip.drawn = true;
}

void LayerShellBand::flush()
{
    if (m_connection)
        wl_display_flush(m_connection->display);
}

#else

void LayerShellBand::rebuild() {}
void LayerShellBand::stripConfigured(Strip& /*strip*/, unsigned /*serial*/) {}
void LayerShellBand::stripClosed() {}
void LayerShellBand::redraw() {}
void LayerShellBand::draw(Strip& /*strip*/) {}
void LayerShellBand::flush() {}

#endif

} // namespace edgelight
