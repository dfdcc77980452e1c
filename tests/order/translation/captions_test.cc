/*
 * Checks how translated texts reach widgets. ApplyCaptions sets each listed widget's caption from
 * the text found under its key, and CaptionOf reads it back for every kind of captioned widget. A
 * missing key empties the caption, and a text box, which has no caption, throws on writing.
 * ApplyCharset sets the font charset only on the widgets it is given.
 */
#include "order/translation/captions.h"

#include <gtest/gtest.h>

#include "tests/support/headless_container.h"

namespace kvad::translation {
namespace {

// One widget of each kind; the label sits inside the frame.
class Surface : public forms::Form {
 public:
  explicit Surface(forms::FormHost* host) : Form("Surface", host, forms::FormKind::kSurface) {}
  forms::Frame& frame = Add<forms::Frame>("frame");
  forms::Label& label = Add<forms::Label>("label", &frame);
  forms::CommandButton& button = Add<forms::CommandButton>("button");
  forms::CompositeButton& composite = Add<forms::CompositeButton>("composite");
  forms::CheckBox& check = Add<forms::CheckBox>("check");
  forms::OptionButton& option = Add<forms::OptionButton>("option");
  forms::TextBox& box = Add<forms::TextBox>("box");
};

TEST(CaptionsTest, EveryKeyedCaptionGetsItsText) {
  headless::HeadlessContainer page;
  Surface s(&page);
  s.label.SetCaption("design-time text");
  Translations t;
  xml::Document answer;
  ASSERT_TRUE(answer.LoadXml(
      "<translation-response><item><k1>Ramka</k1><k2>Etykieta</k2><k3>OK</k3><k4>Dodaj</k4>"
      "<k5>Zwrotne</k5><k6>Opcja</k6></item></translation-response>"));
  t.Replace(std::move(answer));
  const KeyedCaption captions[] = {{"k1", &s.frame},     {"k2", &s.label}, {"k3", &s.button},
                                   {"k4", &s.composite}, {"k5", &s.check}, {"k6", &s.option}};
  ApplyCaptions(t, captions);
  EXPECT_EQ(s.frame.Caption(), "Ramka");
  EXPECT_EQ(s.label.Caption(), "Etykieta");
  EXPECT_EQ(s.button.Caption(), "OK");
  EXPECT_EQ(s.composite.Caption(), "Dodaj");
  EXPECT_EQ(s.check.Caption(), "Zwrotne");
  EXPECT_EQ(s.option.Caption(), "Opcja");
  // CaptionOf gives back exactly what Translations::Text returns for the key.
  for (const KeyedCaption& c : captions) EXPECT_EQ(CaptionOf(*c.widget), t.Text(c.key));

  const KeyedCaption missing[] = {{"absent", &s.label}};
  ApplyCaptions(t, missing);
  EXPECT_EQ(s.label.Caption(), "") << "a missing key empties the caption";
  // A text box has no caption: writing one throws forms::Error and reading gives an empty text.
  EXPECT_THROW(SetCaptionOf(s.box, "x"), forms::Error);
  EXPECT_EQ(CaptionOf(s.box), "");
}

TEST(CaptionsTest, Charsets) {
  headless::HeadlessContainer page;
  Surface s(&page);
  forms::Widget* const widgets[] = {&s.label, &s.box};
  ApplyCharset(186, widgets);
  EXPECT_EQ(s.label.TextFont().charset, 186);
  EXPECT_EQ(s.box.TextFont().charset, 186);
  // The button was not listed, so it keeps charset 0.
  EXPECT_EQ(s.button.TextFont().charset, 0);
}

}  // namespace
}  // namespace kvad::translation
