#pragma once

// A name at global scope, which the check of the installed headers must
// report, and one in a namespace, which it must not.
class StrayName;
namespace platform {
class NamespacedName;
} // namespace platform
