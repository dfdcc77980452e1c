/*
 * Checks the composite button both as a member of a form and as a standalone control. It covers
 * the face's font, caption and enabled state, that each click on an enabled face raises Click
 * once, and that a standalone control shows the face on its own surface.
 */
#include "order/common/user_control1.h"

#include <gtest/gtest.h>

#include "tests/support/headless_container.h"

namespace kvad::order {
namespace {

class Host : public forms::Form {
 public:
  explicit Host(forms::FormHost* host) : Form("Host", host, forms::FormKind::kSurface) {}
  UserControl1 btnDodaj{Add<forms::CompositeButton>("btnDodaj")};
};

TEST(UserControl1Test, CaptionEnabledAndCharset) {
  headless::HeadlessContainer page;
  Host host(&page);
  UserControl1& button = host.btnDodaj;
  // A new button starts with charset 238 and a bold face; SetCharset changes the charset.
  EXPECT_EQ(button.Face().TextFont().charset, 238);
  EXPECT_TRUE(button.Face().TextFont().bold);
  button.SetCaption("Dodaj");
  EXPECT_EQ(button.Caption(), "Dodaj");
  button.SetCaption("");
  EXPECT_EQ(button.Caption(), "");
  button.SetCharset(204);
  EXPECT_EQ(button.Face().TextFont().charset, 204);
  button.SetEnabled(false);
  EXPECT_FALSE(button.Enabled());
}

TEST(UserControl1Test, OneClickPerUserClickAndNoneWhenDisabled) {
  headless::HeadlessContainer page;
  Host host(&page);
  int clicks = 0;
  host.btnDodaj.Click().Connect([&clicks] { ++clicks; });
  // page.Click returns whether the click reached the face. A disabled face refuses it, and Click
  // does not fire.
  EXPECT_TRUE(page.Click(host.btnDodaj.Face()));
  EXPECT_EQ(clicks, 1);
  host.btnDodaj.SetEnabled(false);
  EXPECT_FALSE(page.Click(host.btnDodaj.Face()));
  EXPECT_EQ(clicks, 1);
}

TEST(UserControl1Test, StandaloneControlHasTheFaceOnItsSurface) {
  headless::HeadlessContainer page;
  StandaloneUserControl1 control(page);
  int clicks = 0;
  control.Button().Click().Connect([&clicks] { ++clicks; });
  container::PropertyBag bag;
  control.ReadProperties(bag);
  control.Show();
  control.WriteProperties(bag);
  // Reading the properties, showing the control and writing the properties back leaves nothing
  // written to the bag.
  EXPECT_TRUE(bag.Written().empty());
  EXPECT_TRUE(page.Click(control.Surface().Control("TextButton")));
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kvad::order
