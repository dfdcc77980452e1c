#pragma once
// One Line of a Document-ProductCatalogue: a product, or a traded or despatch unit of one, with
// its codes, descriptions, price and tax data, packing details and its place in the packaging
// hierarchy.

#include <string>
#include <string_view>

#include "platform/xml/document.h"

namespace kvad::catalogue {

// The 47 values of a line, as the builder hands them over: texts ready to be written, numbers
// with "." and three decimals, "-1" for a missing number. Named after their elements under
// Line-Item.
struct CatalogueLine {
  std::string LineNumber;
  std::string LineType;
  std::string EAN;
  std::string EANTU;
  std::string BuyerItemCode;
  std::string SupplierItemCode;
  std::string PreviousEAN;
  std::string PreviousBuyerItemCode;
  std::string PreviousSupplierItemCode;
  std::string ItemDescription;
  std::string ItemType;
  std::string CountryOfOrigin;
  std::string CertificateOfConformity;
  std::string HygenicCertificateNumber;
  std::string InternationalClassificationCode;
  std::string BrandName;
  std::string SubbrandName;
  std::string VariantName;
  std::string FunctionalName;
  std::string Color;
  std::string Size;
  std::string ProductType;
  std::string Period;  // ProductLifespan/Period
  std::string UnitOfMeasure;
  std::string UnitNetPrice;
  std::string Discount;
  std::string TaxRate;
  std::string TaxCategoryCode;
  std::string ReferenceNumber;  // TaxReference/ReferenceNumber
  // PackDetails
  std::string MinOrderedQuantity;
  std::string Weight;
  std::string Volume;
  std::string Length;
  std::string Width;
  std::string Height;
  std::string UnitPacksize;
  std::string GrossWeight;
  std::string DrainedWeight;
  std::string Temperature;
  std::string PercentOfAlcohol;
  std::string StackingFactor;
  std::string PackingType;
  std::string PaletteLayerSize;
  // HierarchyInformation/Product: the unit one packaging level up that holds this line's item.
  std::string RelationshipCode;
  std::string HierarchyEAN;
  std::string HierarchyItemType;
  std::string HierarchyQuantity;

  // The value written as the element at `path` below the Line-Item (a deeper one named by its
  // path, "PackDetails/Weight"); nullptr for an element the builder writes from no value of a
  // grid column (the tax reference's type, the hierarchy's).
  std::string* ValueOf(std::string_view path);
};

// The text of the Line element: each value's element only when its condition holds, values
// escaped as XML text; PackDetails always, HierarchyInformation only with a RelationshipCode.
std::string CatalogueLineXml(const CatalogueLine& line);

// Appends the line as the last child of ProductCatalogue-Lines. Throws xml::Error when the
// document has no ProductCatalogue-Lines.
void AddProductCatalogLine(xml::Document& document, const CatalogueLine& line);

}  // namespace kvad::catalogue
