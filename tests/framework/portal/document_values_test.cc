/*
 * Checks what ReadDocumentBytes, given the Russian code page, does to a document's elements while
 * reading it, by comparing the root's XML afterwards with the expected text. Layout white space
 * that carries a line break is taken off a value. In documents of the system, including those
 * nested in a portal answer, an element whose value is -1 or empty is removed, and a part left
 * empty goes with it. Answers and other files keep every element, and a declared list keeps the
 * forms its readers treat as values. Each test runs a table of ReadCase rows through Read.
 */
#include "framework/portal/document_values.h"

#include <gtest/gtest.h>

#include <string>

#include "framework/portal/document_file.h"

namespace kvad::portal {
namespace {

// The document's text once read as every document a control takes in is read.
std::string Read(const std::string& text) {
  // A failed read is reported through EXPECT_TRUE with the input text rather than stopping the
  // test, so the comparison that follows still shows what the document became.
  xml::Document doc;
  EXPECT_TRUE(ReadDocumentBytes(doc, text, kRussianCodePage)) << text;
  return doc.Root().Xml();
}

// One row of a table: what names the case in a failure message, given is the text fed to Read, and
// read is the root's XML expected afterwards.
struct ReadCase {
  const char* what;
  const char* given;
  const char* read;
};

// A value laid out by a writer reads as the compact one; what the writer did not lay out stays.
TEST(DocumentValuesTest, LayoutAroundAValueIsNoPartOfIt) {
  // White space is layout only where it holds a line break: "\n    Фабрика \n  " reads as
  // "Фабрика", blanks beside the break included, while " Москва " on one line keeps both blanks. A
  // CDATA section keeps its own white space, and a CR written as &#13; inside a remark stays as
  // written.
  const ReadCase kCases[] = {
      {"text on a line of its own", "<D><N>\n        Омск-Сортировочный\n      </N></D>",
       "<D><N>Омск-Сортировочный</N></D>"},
      {"CR LF and tabs", "<D><N>\r\n\t\tМосква\r\n\t</N></D>", "<D><N>Москва</N></D>"},
      {"a CDATA section on a line of its own", "<D><N>\n   <![CDATA[Молоко & сыр]]>\n  </N></D>",
       "<D><N><![CDATA[Молоко & сыр]]></N></D>"},
      {"a CDATA section's own white space", "<D><N><![CDATA[\n a \n]]></N></D>",
       "<D><N><![CDATA[\n a \n]]></N></D>"},
      {"blanks on the value's own line", "<D><N> Москва </N></D>", "<D><N> Москва </N></D>"},
      {"blanks beside the line break are layout too", "<D><N>\n    Фабрика \n  </N></D>",
       "<D><N>Фабрика</N></D>"},
      {"lines inside a remark", "<D><R>one&#13;\ntwo</R></D>", "<D><R>one&#13;\ntwo</R></D>"},
  };
  // Each row is checked on its own, so one failing row does not hide the others.
  for (const ReadCase& c : kCases) EXPECT_EQ(Read(c.given), c.read) << c.what;
}

// A value left out, whatever its form, reads as the document without the element; what holds a
// value, or is a part of the document, stays.
TEST(DocumentValuesTest, AValueLeftOutIsTheElementLeftOut) {
  // Removal covers -1 in any form (bare, laid out, in CDATA) and empty or blank elements, but not
  // numbers such as -1.00 or -10, an element with an attribute, an empty lines container or the
  // root. A part emptied by removal is removed too, as A is, while Line, ROW, Line-Item and
  // PipeCoatingDetails stay as empty elements. Inside receive-document-response a document or
  // lines container written -1 becomes an empty element instead of vanishing.
  const ReadCase kCases[] = {
      {"-1", "<Document-Order><A><N>-1</N><M>2</M></A></Document-Order>",
       "<Document-Order><A><M>2</M></A></Document-Order>"},
      {"-1 laid out", "<Document-Order><A><N>\n   -1\n  </N><M>2</M></A></Document-Order>",
       "<Document-Order><A><M>2</M></A></Document-Order>"},
      {"empty", "<Document-Order><A><N/><M></M><K> \t </K><L>2</L></A></Document-Order>",
       "<Document-Order><A><L>2</L></A></Document-Order>"},
      {"-1 in CDATA", "<LoadReport><A><N><![CDATA[-1]]></N><L>2</L></A></LoadReport>",
       "<LoadReport><A><L>2</L></A></LoadReport>"},
      {"a number that is no mark", "<Document-Coacsu><N>-1.00</N><M>-10</M></Document-Coacsu>",
       "<Document-Coacsu><N>-1.00</N><M>-10</M></Document-Coacsu>"},
      {"an element with an attribute", "<Document-Invoice><N a=\"1\"/></Document-Invoice>",
       "<Document-Invoice><N a=\"1\"/></Document-Invoice>"},
      {"a document's empty lines", "<Document-Order><Order-Lines/></Document-Order>",
       "<Document-Order><Order-Lines/></Document-Order>"},
      {"an empty document in an answer", "<r><c><Document-Order/></c></r>",
       "<r><c><Document-Order/></c></r>"},
      {"a part whose values are all left out goes with them",
       "<Document-DespatchAdvice><A><N>-1</N></A><B>1</B></Document-DespatchAdvice>",
       "<Document-DespatchAdvice><B>1</B></Document-DespatchAdvice>"},
      {"the root itself", "<Document-Order>-1</Document-Order>",
       "<Document-Order>-1</Document-Order>"},
      {"a line whose values are all left out stays, for its reader to refuse",
       "<Document-Invoice><Invoice-Lines><Line><Line-Item><EAN>-1</EAN><Name/></Line-Item>"
       "</Line><Line/><Line>-1</Line><Line>\n  -1\n</Line></Invoice-Lines></Document-Invoice>",
       "<Document-Invoice><Invoice-Lines><Line><Line-Item/></Line><Line/><Line/><Line/>"
       "</Invoice-Lines></Document-Invoice>"},
      {"a waiting document or its lines written -1 read as written empty",
       "<receive-document-response><document-content><Document-Order>\n  -1\n</Document-Order>"
       "</document-content><document-content><Document-Coacsu><Coacsu-Lines>-1</Coacsu-Lines>"
       "</Document-Coacsu></document-content></receive-document-response>",
       "<receive-document-response><document-content><Document-Order/></document-content>"
       "<document-content><Document-Coacsu><Coacsu-Lines/></Document-Coacsu></document-content>"
       "</receive-document-response>"},
      {"a waiting document inside the portal's answer",
       "<receive-document-response><status/><document-content><Document-Order><N>-1</N><M>2</M>"
       "</Document-Order></document-content></receive-document-response>",
       "<receive-document-response><status/><document-content><Document-Order><M>2</M>"
       "</Document-Order></document-content></receive-document-response>"},
      {"the catalogue a dictionary answer holds, a document of the system",
       "<dictionary-response><status/><document-content><Document-ProductCatalogue>"
       "<ProductCatalogue-Lines><Line><Line-Item><EAN>-1</EAN><PackSize/></Line-Item></Line>"
       "</ProductCatalogue-Lines></Document-ProductCatalogue></document-content>"
       "</dictionary-response>",
       "<dictionary-response><status/><document-content><Document-ProductCatalogue>"
       "<ProductCatalogue-Lines><Line><Line-Item/></Line></ProductCatalogue-Lines>"
       "</Document-ProductCatalogue></document-content></dictionary-response>"},
      {"a report's row and a certificate's pipe",
       "<LoadReport><ROW><Wagon>-1</Wagon></ROW><ROW><PipeCoatingDetails><pipeNum/>"
       "</PipeCoatingDetails></ROW></LoadReport>",
       "<LoadReport><ROW/><ROW><PipeCoatingDetails/></ROW></LoadReport>"},
  };
  // The rows with -1 in CDATA and -1 spread over lines show that the mark is tested on the value
  // after its layout is taken off.
  for (const ReadCase& c : kCases) EXPECT_EQ(Read(c.given), c.read) << c.what;
}

// An answer, a dictionary, a catalogue of places or a party file is no document of the system:
// an element there is read as it stands, its layout alone taken off.
TEST(DocumentValuesTest, WhatIsNoDocumentKeepsEveryElement) {
  // The contrast with the previous test lies in the root or the document inside the answer:
  // Document-ProductCatalogue there counts as a document of the system, while
  // Document-ProductCatalog and Document-LocalizationsCatalog here do not, so their -1 and empty
  // elements stay. Layout still goes: "\r\n\t\t-1\r\n\t" reads as "-1", and a localizations
  // holding only a line break reads as an empty element.
  const ReadCase kCases[] = {
      {"a partner without delivery points",
       "<dictionary-response><status>CHANGED</status><document-content>"
       "<Document-LocalizationsCatalog><localizations>\n  </localizations>"
       "</Document-LocalizationsCatalog></document-content></dictionary-response>",
       "<dictionary-response><status>CHANGED</status><document-content>"
       "<Document-LocalizationsCatalog><localizations/>"
       "</Document-LocalizationsCatalog></document-content></dictionary-response>"},
      {"a firm without a tax number or account",
       "<partner-info-response><info-name>x</info-name><partner-info><info><nip/>"
       "<account></account><name>-1</name></info></partner-info></partner-info-response>",
       "<partner-info-response><info-name>x</info-name><partner-info><info><nip/>"
       "<account/><name>-1</name></info></partner-info></partner-info-response>"},
      {"an empty send date, and a product without barcode or name",
       "<dictionary-response><send-date/><receive-date>2024-03-01</receive-date>"
       "<document-content><Document-ProductCatalog><items><item/><item><ean>-1</ean>"
       "<name>\r\n\t\t-1\r\n\t</name></item></items></Document-ProductCatalog>"
       "</document-content></dictionary-response>",
       "<dictionary-response><send-date/><receive-date>2024-03-01</receive-date>"
       "<document-content><Document-ProductCatalog><items><item/><item><ean>-1</ean>"
       "<name>-1</name></item></items></Document-ProductCatalog>"
       "</document-content></dictionary-response>"},

      {"a relation id -1, and an empty one",
       "<relation-response><relation><relation-id>-1</relation-id></relation><relation>"
       "<relation-id/></relation></relation-response>",
       "<relation-response><relation><relation-id>-1</relation-id></relation><relation>"
       "<relation-id/></relation></relation-response>"},
  };
  // Every row keeps its -1 and empty elements, so any removal here would show as a missing element
  // in the compared XML.
  for (const ReadCase& c : kCases) EXPECT_EQ(Read(c.given), c.read) << c.what;
}

// The declared values keep the forms their readers read as values, and only those.
TEST(DocumentValuesTest, DeclaredValuesKeepTheirForms) {
  // A declared value keeps one form in one kind of document. In Document-ProductCatalogue a
  // Temperature of -1 stays beside a removed Weight of -1, yet an empty Temperature goes, taking
  // PackDetails with it and leaving the bare root. In Document-Order the same Temperature is
  // removed. An invoice keeps an empty BuyerOrderNumber or Tax-Summary but not one of -1, while
  // its empty TotalLines goes. An order keeps an empty ExpectedDeliveryTime and empty summary
  // totals, but removes them at -1.
  const ReadCase kCases[] = {
      {"a catalogue line's empty type",
       "<Document-ProductCatalogue><Line-Item><LineType/></Line-Item></Document-ProductCatalogue>",
       "<Document-ProductCatalogue><Line-Item><LineType/></Line-Item></Document-ProductCatalogue>"},
      {"a temperature of minus one",
       "<Document-ProductCatalogue><PackDetails><Temperature>-1</Temperature><Weight>-1</Weight>"
       "</PackDetails></Document-ProductCatalogue>",
       "<Document-ProductCatalogue><PackDetails><Temperature>-1</Temperature></PackDetails>"
       "</Document-ProductCatalogue>"},
      {"an empty temperature",
       "<Document-ProductCatalogue><PackDetails><Temperature/></PackDetails>"
       "</Document-ProductCatalogue>",
       "<Document-ProductCatalogue/>"},
      {"the same element in another document",
       "<Document-Order><PackDetails><Temperature>-1</Temperature></PackDetails></Document-Order>",
       "<Document-Order/>"},
      {"an invoice without an order",
       "<Document-Invoice><Order><BuyerOrderNumber/></Order></Document-Invoice>",
       "<Document-Invoice><Order><BuyerOrderNumber/></Order></Document-Invoice>"},
      {"an invoice's order number -1",
       "<Document-Invoice><Order><BuyerOrderNumber>-1</BuyerOrderNumber></Order>"
       "</Document-Invoice>",
       "<Document-Invoice/>"},
      {"an invoice's empty tax summary",
       "<Document-Invoice><Invoice-Summary><TotalLines/><Tax-Summary/></Invoice-Summary>"
       "</Document-Invoice>",
       "<Document-Invoice><Invoice-Summary><Tax-Summary/></Invoice-Summary></Document-Invoice>"},
      {"an invoice's tax summary -1",
       "<Document-Invoice><Invoice-Summary><Tax-Summary>-1</Tax-Summary></Invoice-Summary>"
       "</Document-Invoice>",
       "<Document-Invoice/>"},
      {"an order's cleared time and the summary of an order without lines",
       "<Document-Order><Order-Header><ExpectedDeliveryTime/><PromotionReference/>"
       "</Order-Header><Order-Summary><TotalLines/><TotalOrderedAmount/></Order-Summary>"
       "</Document-Order>",
       "<Document-Order><Order-Header><ExpectedDeliveryTime/></Order-Header><Order-Summary>"
       "<TotalLines/><TotalOrderedAmount/></Order-Summary></Document-Order>"},
      {"an order response's line without a barcode",
       "<Document-OrderResponse><Line-Item><EAN/><Name>-1</Name></Line-Item>"
       "</Document-OrderResponse>",
       "<Document-OrderResponse><Line-Item><EAN/></Line-Item></Document-OrderResponse>"},
      {"a waiting order's cleared time, inside the portal's answer",
       "<receive-document-response><document-content><Document-Order><Order-Header>"
       "<ExpectedDeliveryTime/></Order-Header></Document-Order></document-content>"
       "</receive-document-response>",
       "<receive-document-response><document-content><Document-Order><Order-Header>"
       "<ExpectedDeliveryTime/></Order-Header></Document-Order></document-content>"
       "</receive-document-response>"},
      {"an order's time and totals -1",
       "<Document-Order><Order-Header><ExpectedDeliveryTime>-1</ExpectedDeliveryTime>"
       "</Order-Header><Order-Summary><TotalLines>-1</TotalLines><TotalOrderedAmount>-1"
       "</TotalOrderedAmount></Order-Summary></Document-Order>",
       "<Document-Order/>"},
  };
  for (const ReadCase& c : kCases) EXPECT_EQ(Read(c.given), c.read) << c.what;
  // Every entry of DeclaredValues must give a reason in why, so no value is kept without one.
  for (const DeclaredValue& value : DeclaredValues()) EXPECT_FALSE(value.why.empty());
}

}  // namespace
}  // namespace kvad::portal
