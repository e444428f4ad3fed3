/*
 * Gives puzzles, carryable items and the two puzzle types fixed numbers, and pairs each enumerator
 * with its own spelling as text. The enums are what code compares and stores; the EnumNames
 * specialisations serve the conversions between value and text. A container's key, for example, is
 * a PuzleItemName that is checked against what the player holds and written by name in a warning.
 * A new enumerator therefore takes two edits: an unused number in its enum and a row in its table.
 */
#pragma once

#include "engine/core/EnumNames.h"

// The vocabularies of puzzles and carryable items. Authored scenes store
// these numbers, so they never change (19 is not a puzzle).
enum class PuzleName {
    // None is -1 because 0 is a real puzzle. A zero-initialised PuzleName therefore means
    // OPEN_START_ROOM_WINDOW, so a field that should hold no puzzle has to be set to NONE
    // explicitly.
    NONE = -1,
    OPEN_START_ROOM_WINDOW = 0,
    PLACE_MANTAS = 1,
    HIDE_DOG_HOUSE = 2,
    // TutorialStepName has a PLACE_MAP too, numbered 10 there. The scoped enums keep the two apart
    // in code, but a bare 3 or 10 in authored data has a meaning only together with the type of
    // its field.
    PLACE_MAP = 3,
    READ_MAP = 4,
    CAPTURAR_GATO = 5,
    CONSEGUIR_RELOJ = 6,
    CONSEGUIR_ALLEN = 7,
    CONSEGUIR_BOMBONA = 8,
    USAR_TIROLINA = 9,
    CONSEGUIR_CERILLAS = 10,
    BUSCAR_PERFUME = 11,
    CONSEGUIR_POMO = 12,
    ACCEDER_CAPILLA = 13,
    CONSEGUIR_LLAVE_EMERGENCIA = 14,
    ACCEDER_TEJADO_CASETA = 15,
    ROMPER_TABLON_CASETA = 16,
    ACCEDER_TIENDA_COMICS = 17,
    CONSEGUIR_VELAS = 18,
    // The explicit 20 keeps the gap: without it this enumerator would follow CONSEGUIR_VELAS as
    // 19, and scenes that store 20 would no longer mean it.
    COLOCAR_RELOJ = 20,
    COLOCAR_BOMBONA = 21,
    COLOCAR_CERILLAS = 22,
    ACCEDER_ALTAR = 23,
    COLOCAR_VELAS = 24,
    USE_KEYBOARD = 25,
    SEARCH_COMICS_CARD = 26,
    QUITAR_MANTAS = 27,
    MIKE_FIRST_TALK = 28,
    CHARLIE_FIRST_TALK = 29,
    GET_CHARLIE_GUN = 30,
    CINEMATICA_TUMBA_PADRE_VUZ = 31,
    LOCAL_ABANDONADO_ABIERTO = 32,
    MOVER_JAULA_CIRCO = 33,
    ABRIR_COMPUERTA_SUELO_CIRCO = 34,
    BREAK_CIRCUS_PATCH = 35,
    // A second jump, from 35 to 50. A loop over the integers 0 to 50 would meet 15 values without
    // an enumerator (19 and 36 to 49), so walk the names table instead of counting.
    ABRIR_JAULA = 50
};

// Here none is 0, so a zero-initialised item is no item. The numbers are unrelated to those of
// PuzleName: 3 is CERILLAS here and PLACE_MAP there, so a value must not pass from one enum to the
// other through an integer.
enum class PuzleItemName {
    NONE = 0,
    MANTAS = 1,
    MAP = 2,
    CERILLAS = 3,
    POMO = 4,
    BOMBONA = 5,
    DESPERTADOR = 6,
    CUBO_RUBIK = 7,
    COLONIA = 8,
    PEPINILLOS = 9,
    BOTIQUIN = 10,
    PASE_ESPECIAL = 11,
    CANDLES = 12,
    CAT = 13,
    LLAVE_ALLEN = 14,
    PERCHA = 15,
    ALICATES = 16,
    LLAVE_PUERTA_EMERGENCIA = 17,
    MARTILLO = 18,
    COMIDA_GATO = 19,
    PELUCHE_1 = 20,
    TIRACHINAS = 21,
    PISTOLA_BOLAS = 22,
    // Not next to PELUCHE_1: 20 + 1 is TIRACHINAS, so the three PELUCHE items cannot be reached by
    // adding to the first.
    PELUCHE_2 = 23,
    PELUCHE_3 = 24,
    LLAVES_REPUESTO = 90
};

enum class PuzleType { Main = 0, Secondary = 1 };

// Authored and logged by these names ("READ_MAP") or by number.
template <>
struct engine::EnumNames<PuzleName> {
    // The array takes its length from its rows, and the language does not demand a row for each
    // enumerator, so a forgotten one has to be noticed by hand.
    static constexpr engine::EnumName<PuzleName> names[]{
        {PuzleName::NONE, "NONE"},
        {PuzleName::OPEN_START_ROOM_WINDOW, "OPEN_START_ROOM_WINDOW"},
        {PuzleName::PLACE_MANTAS, "PLACE_MANTAS"},
        {PuzleName::HIDE_DOG_HOUSE, "HIDE_DOG_HOUSE"},
        {PuzleName::PLACE_MAP, "PLACE_MAP"},
        {PuzleName::READ_MAP, "READ_MAP"},
        {PuzleName::CAPTURAR_GATO, "CAPTURAR_GATO"},
        {PuzleName::CONSEGUIR_RELOJ, "CONSEGUIR_RELOJ"},
        {PuzleName::CONSEGUIR_ALLEN, "CONSEGUIR_ALLEN"},
        {PuzleName::CONSEGUIR_BOMBONA, "CONSEGUIR_BOMBONA"},
        {PuzleName::USAR_TIROLINA, "USAR_TIROLINA"},
        {PuzleName::CONSEGUIR_CERILLAS, "CONSEGUIR_CERILLAS"},
        {PuzleName::BUSCAR_PERFUME, "BUSCAR_PERFUME"},
        {PuzleName::CONSEGUIR_POMO, "CONSEGUIR_POMO"},
        {PuzleName::ACCEDER_CAPILLA, "ACCEDER_CAPILLA"},
        {PuzleName::CONSEGUIR_LLAVE_EMERGENCIA, "CONSEGUIR_LLAVE_EMERGENCIA"},
        {PuzleName::ACCEDER_TEJADO_CASETA, "ACCEDER_TEJADO_CASETA"},
        {PuzleName::ROMPER_TABLON_CASETA, "ROMPER_TABLON_CASETA"},
        {PuzleName::ACCEDER_TIENDA_COMICS, "ACCEDER_TIENDA_COMICS"},
        {PuzleName::CONSEGUIR_VELAS, "CONSEGUIR_VELAS"},
        {PuzleName::COLOCAR_RELOJ, "COLOCAR_RELOJ"},
        {PuzleName::COLOCAR_BOMBONA, "COLOCAR_BOMBONA"},
        {PuzleName::COLOCAR_CERILLAS, "COLOCAR_CERILLAS"},
        {PuzleName::ACCEDER_ALTAR, "ACCEDER_ALTAR"},
        {PuzleName::COLOCAR_VELAS, "COLOCAR_VELAS"},
        {PuzleName::USE_KEYBOARD, "USE_KEYBOARD"},
        {PuzleName::SEARCH_COMICS_CARD, "SEARCH_COMICS_CARD"},
        {PuzleName::QUITAR_MANTAS, "QUITAR_MANTAS"},
        {PuzleName::MIKE_FIRST_TALK, "MIKE_FIRST_TALK"},
        {PuzleName::CHARLIE_FIRST_TALK, "CHARLIE_FIRST_TALK"},
        {PuzleName::GET_CHARLIE_GUN, "GET_CHARLIE_GUN"},
        {PuzleName::CINEMATICA_TUMBA_PADRE_VUZ, "CINEMATICA_TUMBA_PADRE_VUZ"},
        {PuzleName::LOCAL_ABANDONADO_ABIERTO, "LOCAL_ABANDONADO_ABIERTO"},
        {PuzleName::MOVER_JAULA_CIRCO, "MOVER_JAULA_CIRCO"},
        {PuzleName::ABRIR_COMPUERTA_SUELO_CIRCO, "ABRIR_COMPUERTA_SUELO_CIRCO"},
        {PuzleName::BREAK_CIRCUS_PATCH, "BREAK_CIRCUS_PATCH"},
        {PuzleName::ABRIR_JAULA, "ABRIR_JAULA"},
    };
};
template <>
struct engine::EnumNames<PuzleItemName> {
    static constexpr engine::EnumName<PuzleItemName> names[]{
        {PuzleItemName::NONE, "NONE"},
        {PuzleItemName::MANTAS, "MANTAS"},
        {PuzleItemName::MAP, "MAP"},
        {PuzleItemName::CERILLAS, "CERILLAS"},
        {PuzleItemName::POMO, "POMO"},
        {PuzleItemName::BOMBONA, "BOMBONA"},
        {PuzleItemName::DESPERTADOR, "DESPERTADOR"},
        {PuzleItemName::CUBO_RUBIK, "CUBO_RUBIK"},
        {PuzleItemName::COLONIA, "COLONIA"},
        {PuzleItemName::PEPINILLOS, "PEPINILLOS"},
        {PuzleItemName::BOTIQUIN, "BOTIQUIN"},
        {PuzleItemName::PASE_ESPECIAL, "PASE_ESPECIAL"},
        {PuzleItemName::CANDLES, "CANDLES"},
        {PuzleItemName::CAT, "CAT"},
        {PuzleItemName::LLAVE_ALLEN, "LLAVE_ALLEN"},
        {PuzleItemName::PERCHA, "PERCHA"},
        {PuzleItemName::ALICATES, "ALICATES"},
        {PuzleItemName::LLAVE_PUERTA_EMERGENCIA, "LLAVE_PUERTA_EMERGENCIA"},
        {PuzleItemName::MARTILLO, "MARTILLO"},
        {PuzleItemName::COMIDA_GATO, "COMIDA_GATO"},
        {PuzleItemName::PELUCHE_1, "PELUCHE_1"},
        {PuzleItemName::TIRACHINAS, "TIRACHINAS"},
        {PuzleItemName::PISTOLA_BOLAS, "PISTOLA_BOLAS"},
        {PuzleItemName::PELUCHE_2, "PELUCHE_2"},
        {PuzleItemName::PELUCHE_3, "PELUCHE_3"},
        {PuzleItemName::LLAVES_REPUESTO, "LLAVES_REPUESTO"},
    };
};
template <>
struct engine::EnumNames<PuzleType> {
    static constexpr engine::EnumName<PuzleType> names[]{
        {PuzleType::Main, "Main"},
        {PuzleType::Secondary, "Secondary"},
    };
};
