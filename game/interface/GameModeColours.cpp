/*
 * Fills a GameModeColours field from a separate style file: it checks the authored path, reads the
 * JSON under the content root and hands each colour to the Color codec. Each problem goes to
 * reader.fail, which must not return, since the lines after a check use what it asked for.
 */
#include "game/interface/GameModeColours.h"

#include <string>

#include "engine/core/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/data/Json.h"

void engine::FieldCodec<GameModeColours>::assign(GameModeColours& target, const Json& value,
                                                 FieldReader& reader)
{
    if (!value.is_object() || !value.contains("asset") || !value["asset"].is_string()) {
        reader.fail("expected the style file {\"asset\": \"assets/ui/game-mode-colours.json\"}");
    }
    const std::string path = value["asset"].get<std::string>();
    engine::Runtime* runtime = engine::Runtime::current();
    // Checked before the path is joined to the content root, so a path leading out of that folder
    // is refused.
    if (!runtime || !ContentLibrary::staysInside(path)) {
        reader.fail("the style file " + path + " is not a file of the content folder");
    }
    Json style;
    try {
        style = readJsonFile(runtime->content().root() / path);
    } catch (const std::exception& error) {
        reader.fail(error.what());
    }
    // Both keys are required before either colour is assigned.
    if (!style.is_object() || !style.contains("selectedGameModeColor") ||
        !style.contains("notSelectedGameModeColor")) {
        reader.fail("the style file " + path +
                    " holds no {\"selectedGameModeColor\": [r, g, b, a], \"notSelectedGameModeColor\": [r, "
                    "g, b, a]}");
    }
    FieldCodec<Color>::assign(target.selectedGameModeColor, style["selectedGameModeColor"], reader);
    FieldCodec<Color>::assign(target.notSelectedGameModeColor, style["notSelectedGameModeColor"], reader);
}
