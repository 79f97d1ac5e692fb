/*
 * Defines the product's constants; the version's macro must be defined when this is compiled.
 */
#include "services/device/Product.h"

namespace services::Product {

const char* const Name = "Quillspar";
const char* const Identifier = "com.velloran.quillspar";
const char* const Version = QUILLSPAR_VERSION;

} // namespace services::Product
