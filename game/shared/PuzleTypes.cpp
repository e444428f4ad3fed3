/*
 * Turns puzzle and item names into text for the two public functions at the end. Each casts its
 * enum value to a number and passes it, with its own table, to one shared search. The tables are
 * separate because the same number means different things in them: 1 is PLACE_MANTAS as a puzzle
 * and MANTAS as an item.
 */
#include "game/shared/PuzleTypes.h"

#include <array>
#include <string_view>
#include <utility>

namespace {

// The numbers have gaps (19, and 36 to 49), so an entry is found by its number and not by its
// position. The array size has to grow with the list, or an added entry does not compile.
constexpr std::array<std::pair<int, std::string_view>, 37> kPuzleNames{{
    {-1, "NONE"},
    {0, "OPEN_START_ROOM_WINDOW"},
    {1, "PLACE_MANTAS"},
    {2, "HIDE_DOG_HOUSE"},
    {3, "PLACE_MAP"},
    {4, "READ_MAP"},
    {5, "CAPTURAR_GATO"},
    {6, "CONSEGUIR_RELOJ"},
    {7, "CONSEGUIR_ALLEN"},
    {8, "CONSEGUIR_BOMBONA"},
    {9, "USAR_TIROLINA"},
    {10, "CONSEGUIR_CERILLAS"},
    {11, "BUSCAR_PERFUME"},
    {12, "CONSEGUIR_POMO"},
    {13, "ACCEDER_CAPILLA"},
    {14, "CONSEGUIR_LLAVE_EMERGENCIA"},
    {15, "ACCEDER_TEJADO_CASETA"},
    {16, "ROMPER_TABLON_CASETA"},
    {17, "ACCEDER_TIENDA_COMICS"},
    {18, "CONSEGUIR_VELAS"},
    {20, "COLOCAR_RELOJ"},
    {21, "COLOCAR_BOMBONA"},
    {22, "COLOCAR_CERILLAS"},
    {23, "ACCEDER_ALTAR"},
    {24, "COLOCAR_VELAS"},
    {25, "USE_KEYBOARD"},
    {26, "SEARCH_COMICS_CARD"},
    {27, "QUITAR_MANTAS"},
    {28, "MIKE_FIRST_TALK"},
    {29, "CHARLIE_FIRST_TALK"},
    {30, "GET_CHARLIE_GUN"},
    {31, "CINEMATICA_TUMBA_PADRE_VUZ"},
    {32, "LOCAL_ABANDONADO_ABIERTO"},
    {33, "MOVER_JAULA_CIRCO"},
    {34, "ABRIR_COMPUERTA_SUELO_CIRCO"},
    {35, "BREAK_CIRCUS_PATCH"},
    {50, "ABRIR_JAULA"},
}};

// NONE is 0 here but -1 among the puzzles. The numbers run to 24 and then jump to 90.
constexpr std::array<std::pair<int, std::string_view>, 26> kItemNames{{
    {0, "NONE"},
    {1, "MANTAS"},
    {2, "MAP"},
    {3, "CERILLAS"},
    {4, "POMO"},
    {5, "BOMBONA"},
    {6, "DESPERTADOR"},
    {7, "CUBO_RUBIK"},
    {8, "COLONIA"},
    {9, "PEPINILLOS"},
    {10, "BOTIQUIN"},
    {11, "PASE_ESPECIAL"},
    {12, "CANDLES"},
    {13, "CAT"},
    {14, "LLAVE_ALLEN"},
    {15, "PERCHA"},
    {16, "ALICATES"},
    {17, "LLAVE_PUERTA_EMERGENCIA"},
    {18, "MARTILLO"},
    {19, "COMIDA_GATO"},
    {20, "PELUCHE_1"},
    {21, "TIRACHINAS"},
    {22, "PISTOLA_BOLAS"},
    {23, "PELUCHE_2"},
    {24, "PELUCHE_3"},
    {90, "LLAVES_REPUESTO"},
}};

// Takes a table of either length, N being deduced from the argument.
template <std::size_t N>
std::string textOf(const std::array<std::pair<int, std::string_view>, N>& names, int value)
{
    for (const auto& [number, text] : names) {
        if (number == value) {
            return std::string(text);
        }
    }
    // A number without an entry still gives readable text: puzzle 19 comes out as "19", not as an
    // empty string.
    return std::to_string(value);
}

} // namespace

std::string puzleNameText(PuzleName name)
{
    return textOf(kPuzleNames, static_cast<int>(name));
}

std::string puzleItemNameText(PuzleItemName name)
{
    return textOf(kItemNames, static_cast<int>(name));
}
