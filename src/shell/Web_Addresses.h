#pragma once

// Every web domain and address the program shows or opens, in one place.
namespace Web_Addresses {
inline constexpr const char* Maker_Domain = "www.arvento.example";
inline constexpr const char* Partner_Domain = "www.pelmora.example";
inline constexpr const char* Maker_Home_Page = "https://www.arvento.example/";
inline constexpr const char* Partner_Home_Page = "https://www.pelmora.example/";
// The version query takes the software code right after its "nomesw=".
inline constexpr const char* Version_Query = "https://www.arvento.example/version.asp?nomesw=";
inline constexpr const char* Download_Page = "https://www.arvento.example/download.asp";
}  // namespace Web_Addresses
