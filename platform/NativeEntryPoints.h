#pragma once

// The entry points through which the host activity calls into the game, under the names the
// host expects. On the desktop there is no virtual machine: the environment and class handles
// are opaque and unused.
struct HostEnv;
struct HostClass;

extern "C" {

// Exit pending: set while the host's close-confirmation dialog is open; both answers clear it.
extern char ispre_exit;

// The host confirmed closing: the director ends and the game closes.
void Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecloseApp(HostEnv* env, HostClass* clazz);
// The host's dialog was cancelled: the game goes on.
void Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativecancleCloseApp(HostEnv* env, HostClass* clazz);
// A reward video reached `state`; 3 means it was watched to the end.
void Java_com_quillfen_ZorvanelFree_ZorvanelFree_nativesendVideoState(HostEnv* env, HostClass* clazz, int state);
}
