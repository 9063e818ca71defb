// Built only in the configurations that promise a target with fused
// multiply-add, where the measures are tested against contraction: it does
// not compile unless the compiler really targets it.
#ifndef __FMA__
#error "this configuration promises fused multiply-add, but the compiler does not target it"
#endif
