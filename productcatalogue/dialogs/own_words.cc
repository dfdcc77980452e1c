/*
 * Holds a fixed table of message keys with Russian fallback texts and finds a key by a straight
 * scan. Said asks the translation first and uses the fallback only when the translation lacks the
 * key. A key that is not in the table gets an empty view, so Said then passes an empty fallback.
 */
#include "productcatalogue/dialogs/own_words.h"

#include <string>
#include <string_view>
#include <utility>

namespace kvad::products {
namespace {

// Keys are the message keys the control passes; the dialog's keys carry the "DlgDodaj_" prefix
// that Walidacja uses. Entries are string literals, so the views that OwnWords returns stay valid
// for the whole run. Keys missing from the numbering, such as MsgBox1, MsgBox6 and MsgBox12, have
// no fallback. A "\r" inside a text breaks its line in the box.
constexpr std::pair<std::string_view, std::string_view> kOwnWords[] = {
    // Sending.
    {"MsgBox2", "Нехватка продуктов в пересылаемом каталоге продуктов.\rПродолжить?"},
    {"MsgBox3", "Не все обязательные поля заполнены в позициях продуктов."},
    {"MsgBox4", "Вы пытаетесь отослать документ с уже существующим номером.\rПродолжить?"},
    {"MsgBox5", "Выслать образованный каталог продуктов?"},
    // Loading and reading a file.
    {"MsgBox7", "Неправильный формат файла XML."},
    {"MsgBox8", "Несоответствие документа со спецификацией каталога продуктов."},
    {"MsgBox9",
     "Загруженный каталог продуктов неправилен, либо не является каталогом пользователя."},
    {"MsgBox10", "Загрузить документ и изменить ИЛН партнёра на соответствующий?"},
    {"MsgBox11",
     "Введенный документ заполнен некорректно или не содержит значения всех требуемых полей."},
    // Start-up.
    {"MsgBox13", "Не определена ссылка для доступа к ресурсам."},
    {"MsgBox14", "Отсутствует или некорректный XML формат файла о партнере."},
    {"MsgBox15", "Отсутствует или некорректный XML формат файла пользователя."},
    {"MsgBox16", "Неправильный XML формат файла партнера."},
    {"MsgBox17", "В системе KVAD нет словаря продуктов."},
    {"MsgBox18", "Словарь продуктов не актуализирован: ответ портала ошибочный."},
    {"MsgBox19", "Каталог товаров сформирован на основе существующего."},
    // A value typed in a grid cell, and the header check.
    {"MsgBox20", "Неправильная нумерическая величина."},
    {"MsgBox21", "Нет ценности для поля 'Номер каталога продукта'"},
    {"MsgBox22", "Нет ценности для поля 'Дата каталога продукта'"},
    // The line dialog's check.
    {"DlgDodaj_MsgBox1", "Не задано поле 'Название продукта'"},
    {"DlgDodaj_MsgBox2", "Некорректное значение поля 'EAN продукта'"},
    {"DlgDodaj_MsgBox3",
     "Не задано ни одно из полей 'EAN продукта', 'Внутренний код продавца', 'Внутренний код "
     "покупателя'"},
    {"DlgDodaj_MsgBox4", "Нет или ошибочная величина для поля 'Цена нетто'"},
    {"DlgDodaj_MsgBox5", "Некорректное значение поля 'Скидка'"},
    {"DlgDodaj_MsgBox6", "Некорректное значение поля 'Количество в упаковке'"},
    {"DlgDodaj_MsgBox7", "Некорректное значение поля 'Вес'"},
    {"DlgDodaj_MsgBox8", "Некорректное значение поля 'Срок годности'"},
};

}  // namespace

std::string_view OwnWords(std::string_view key) {
  // The first matching entry wins, so a repeated key would hide every later entry with the same
  // key.
  for (const auto& [own_key, words] : kOwnWords) {
    if (own_key == key) return words;
  }
  return {};
}

std::string Said(const translation::Translations& texts, std::string_view key) {
  return texts.TextOr(key, OwnWords(key));
}

}  // namespace kvad::products
