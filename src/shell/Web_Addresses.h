#pragma once

// Every web domain and address the program shows or opens, in one place.
namespace Web_Addresses {
inline constexpr const char* Maker_Domain = "www.arvento-gateways.example";
inline constexpr const char* Partner_Domain = "www.pelmora-controls.example";
inline constexpr const char* Maker_Home_Page = "https://www.arvento-gateways.example/";
inline constexpr const char* Partner_Home_Page = "https://www.pelmora-controls.example/";
inline constexpr const char* Version_Query = "https://www.arvento-gateways.example/version";
inline constexpr const char* Download_Page = "https://www.arvento-gateways.example/download";
}
