// The compiled-in icons and pictures live in this library's resource object;
// this file gives the library a translation unit of its own.
namespace glossaroo_resources_anchor {
int present = 1;
}
