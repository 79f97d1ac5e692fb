/*
 * Declares the product's constants, which are defined in one source file.
 */
#pragma once

namespace services::Product {

extern const char* const Name;
extern const char* const Identifier;
extern const char* const Version;

} // namespace services::Product
