{
  "name": "Record/Shaders/NormalBlend",
  "vertex": "#version 300 es\nlayout(location = 0) in vec3 a_Position;\nlayout(location = 2) in vec2 a_UV;\nuniform mat4 u_MVP;\nout vec2 v_UV;\nvoid main() {\n    v_UV = a_UV;\n    gl_Position = u_MVP * vec4(a_Position, 1.0);\n}\n",
  "fragment": "#version 300 es\nprecision mediump float;\nin vec2 v_UV;\nout vec4 o_Color;\nuniform sampler2D _MainTex;\nvoid main() { o_Color = vec4(texture(_MainTex, v_UV).rgb, 1.0); }\n",
  "queue": 4000,
  "blend": "opaque",
  "zWrite": false,
  "zTest": 8,
  "cull": 0,
  "textures": [
    "_MainTex"
  ]
}
