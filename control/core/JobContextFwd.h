#pragma once

// The job state of the control's jobs (JobContext.h), declared for headers
// that only pass it on. It lives in the library's own namespace, which the
// control's public header names; the library's sources use it unqualified.
namespace zentrel6 {
class JobContext;
} // namespace zentrel6
using zentrel6::JobContext;
