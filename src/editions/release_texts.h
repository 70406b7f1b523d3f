// The plug-in's texts about itself that both the C++ code and the resource scripts read: the
// authorship notice, the product name and each edition's file description. Macros of UTF-8
// string literals, so that the resource compiler (code page 65001) reads them too.
#pragma once

// The authorship notice: the end of the plug-in's name and the version resource's copyright.
#define PELMORA_AUTHORSHIP "Copyright (C) 2026 The Pelmora Authors"

#define PELMORA_PRODUCT_NAME "Pelmora"

// What the version resource says the DLL is, in the edition's language.
#define PELMORA_ENGLISH_FILE_DESCRIPTION "Spiral create plug-in for Metasequoia (English edition)"
#define PELMORA_JAPANESE_FILE_DESCRIPTION "Metasequoia 用渦巻き作成プラグイン（日本語版）"
