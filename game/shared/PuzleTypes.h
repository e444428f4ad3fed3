#pragma once

#include <string>

// The vocabularies of puzzles and carryable items. Authored scenes store
// these numbers, so they never change (19 is not a puzzle).
enum class PuzleName {
    NONE = -1,
    OPEN_START_ROOM_WINDOW = 0,
    PLACE_MANTAS = 1,
    HIDE_DOG_HOUSE = 2,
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
    ABRIR_JAULA = 50
};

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
    PELUCHE_2 = 23,
    PELUCHE_3 = 24,
    LLAVES_REPUESTO = 90
};

enum class PuzleType { Main = 0, Secondary = 1 };

// The enumerator's own name ("READ_MAP"); the number for a value without one.
std::string puzleNameText(PuzleName name);
std::string puzleItemNameText(PuzleItemName name);
