// The interface icons: each a few glyphs of the font, each glyph in a fixed colour,
// with a second colouring for light backgrounds.
#include "graphics/FrameSurface.h"
#include "graphics/Icons.h"

namespace
{
struct Colour
{
    unsigned char r, g, b;
};

struct IconLayer
{
    unsigned char glyph;
    Colour normal;
    Colour inverted;
};

struct IconRecipe
{
    int dx, dy; // cell position relative to the pen
    int layers;
    IconLayer layer[3];
};

constexpr Colour White{255, 255, 255};
constexpr Colour Black{0, 0, 0};

// Indexed by icon number; entry 0 stands for every number without an icon of its own.
constexpr IconRecipe Recipes[] = {
    {0, -1, 1, {{116, White, Black}}},
    {0, -1, 1, {{129, White, Black}}},               // IconOpen
    {0, -1, 1, {{145, White, Black}}},               // IconReload
    {0, -1, 1, {{130, White, Black}}},               // IconSave
    {-11, 0, 1, {{203, {0, 187, 18}, {0, 100, 0}}}}, // IconVoteUp, + "Vote"
    {0, -1, 1, {{202, {187, 40, 0}, {100, 10, 0}}}}, // IconVoteDown
    {0, -1, 1, {{131, White, Black}}},               // IconTag
    {0, -1, 1, {{146, White, Black}}},               // IconNew
    {0, 0, 1, {{132, White, Black}}},                // IconLogin
    {0,
     0,
     3,
     {{216, {255, 0, 0}, {255, 0, 0}}, {217, {0, 255, 0}, {0, 255, 0}}, {218, {0, 0, 255}, {0, 0, 255}}}},
    {0, 0, 1, {{207, White, Black}}},  // IconSimulationSettings
    {0, -1, 1, {{144, White, Black}}}, // IconPause
    {0,
     -1,
     3,
     {{169, {144, 48, 32}, {44, 48, 32}}, {168, {32, 144, 32}, {32, 44, 32}}, {167, White, {128, 128, 128}}}},
    {0, -1, 1, {{166, White, {32, 32, 32}}}},                                              // IconDateSort
    {0, -1, 2, {{148, {192, 160, 64}, {192, 160, 64}}, {147, White, {32, 32, 32}}}},       // IconMyOwn
    {0, -1, 1, {{204, {192, 160, 64}, {100, 80, 32}}}},                                    // IconFavourite
    {0, -1, 2, {{142, {30, 30, 180}, {30, 30, 180}}, {143, White, White}}},                // IconSearch
    {0, -1, 2, {{134, {159, 47, 31}, {159, 47, 31}}, {133, White, Black}}},                // IconDelete
    {0, -1, 2, {{134, {32, 144, 32}, {32, 144, 32}}, {137, White, Black}}},                // IconAdd
    {0, -1, 1, {{227, {255, 255, 0}, {140, 140, 0}}}},                                     // IconReport
    {0, -1, 2, {{139, {32, 64, 128}, {32, 64, 128}}, {138, White, Black}}},                // IconUsername
    {0, -1, 2, {{140, {160, 144, 32}, {160, 144, 32}}, {132, White, Black}}},              // IconPassword
    {0, -1, 1, {{170, {230, 230, 230}, {20, 20, 20}}}},                                    // IconClear
    {1, -1, 1, {{225, {255, 255, 160}, {255, 255, 160}}}},                                 // IconEffect
    {1, 0, 2, {{155, {255, 0, 0}, {255, 0, 0}}, {156, {255, 255, 64}, {255, 255, 64}}}},   // IconFire
    {1, -1, 1, {{223, {200, 255, 255}, {200, 255, 255}}}},                                 // IconGlow
    {1, -1, 1, {{196, {100, 150, 255}, {50, 70, 180}}}},                                   // IconBlur
    {1, -1, 1, {{191, {55, 255, 55}, {55, 180, 55}}}},                                     // IconBlob
    {1, 0, 1, {{219, {255, 255, 200}, {50, 50, 0}}}},                                      // IconBasic
    {1, 0, 2, {{212, {255, 55, 55}, {180, 55, 55}}, {213, {55, 255, 55}, {55, 180, 55}}}}, // IconAltAir
    {1, 0, 1, {{153, {255, 212, 32}, {180, 160, 16}}}},                                    // IconPressure
    {1, -1, 1, {{152, {128, 160, 255}, {128, 160, 255}}}},                                 // IconVelocity
    {1, -1, 1, {{222, White, White}}},                                                     // IconWarp
    {1, 0, 1, {{154, {212, 212, 212}, {20, 20, 20}}}},                                     // IconPersistent
    {3, -1, 2, {{190, {255, 0, 0}, {255, 0, 0}}, {189, White, Black}}},                    // IconHeat
    {0, 0, 1, {{224, White, Black}}},                                                      // IconLife
    {1, 0, 1, {{211, {205, 50, 205}, {255, 50, 255}}}},                                    // IconGradient
};
static_assert(sizeof(Recipes) / sizeof(Recipes[0]) == IconGradient + 1, "one recipe per icon");
} // namespace

void FrameSurface::DrawIcon(int x, int y, int icon, int a, bool inverted)
{
    const IconRecipe &recipe = Recipes[icon >= IconOpen && icon <= IconGradient ? icon : 0];
    // The render-settings bands mix additively on dark backgrounds and overlap in
    // drawing order on light ones.
    const bool additive = icon == IconRenderSettings && !inverted;
    for (int i = 0; i < recipe.layers; i++)
    {
        const IconLayer &layer = recipe.layer[i];
        const Colour &c = inverted ? layer.inverted : layer.normal;
        if (additive)
            AddChar(x + recipe.dx, y + recipe.dy, layer.glyph, c.r, c.g, c.b, a);
        else
            DrawChar(x + recipe.dx, y + recipe.dy, layer.glyph, c.r, c.g, c.b, a);
    }
    if (icon == IconVoteUp)
    {
        const Colour &c = inverted ? recipe.layer[0].inverted : recipe.layer[0].normal;
        DrawText(x + 2, y, "Vote", c.r, c.g, c.b, a);
    }
}
