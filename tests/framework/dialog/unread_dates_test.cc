#include "framework/dialog/unread_dates.h"

#include <gtest/gtest.h>

#include <string>

namespace kvad::dialog {
namespace {

// A date is quoted as it reads, without the line breaks and tabs a pretty-printed document lays
// around it; a value left out, with or without white space about its mark, is named as missing,
// never as a text that could not be read.
TEST(UnreadDatesTest, ATextIsQuotedTrimmedAndALeftOutValueIsNamedAsMissing) {
  const std::string check = "Проверьте эти поля перед сохранением и отправкой документа.";
  struct Case {
    const char* text;
    const char* quoted;  // nothing: named as missing
  };
  const Case cases[] = {
      {"2024-02-30", "2024-02-30"},
      {"\n\t\t\t2024-02-30\n\t\t", "2024-02-30"},
      {"\r\n 24-03-14 ", "24-03-14"},
      {"30 02 2024", "30 02 2024"},
      {"2024-02-30\r\n\t\t10:00", "2024-02-30 10:00"},
      {"", nullptr},
      {" \n\t", nullptr},
      {"-1", nullptr},
      {"\n  -1\n", nullptr},
  };
  auto said = [](const Case& k, const std::string& where) {
    return k.quoted ? "Не удалось прочитать поле 'Дата заказа'" + where + ": \"" + k.quoted + "\""
                    : "Не задано поле 'Дата заказа'" + where;
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.text);
    EXPECT_EQ(UnreadOrderDatesWord({{"Дата заказа", k.text, "укажите дату заказа"}}),
              said(k, "") + "; укажите дату заказа.\r" + check);
    EXPECT_EQ(
        UnreadDatesWord({{"Дата заказа", k.text, "", 3}}),
        said(k, " в строке 3") + ".\rОкно строки предложит сегодняшнюю дату; выберите нужную.");
  }
}

}  // namespace
}  // namespace kvad::dialog
